#pragma once

#include <QString>
#include <QtGlobal>
#include <string>

#include "QtMessageHook.h"

namespace merovin {

// Once the window system is up: when the connection to it breaks (the X server or the Wayland
// compositor went away), Qt says so, once per thread that notices, and ends the process with
// status 1. This writes one line of the program's instead, naming the display, and ends the
// process with that status at once, before another thread speaks or static objects are torn down
// under running threads; lcQt keeps Qt's words. Every other message passes on unchanged. Make it
// after the application object's start.
class TWindowSystemLoss {
 public:
  // The line to tell as `program`'s, e.g. "lost the window system: ...".
  TWindowSystemLoss(std::string program, std::string line);
  ~TWindowSystemLoss();
  TWindowSystemLoss(const TWindowSystemLoss&) = delete;
  TWindowSystemLoss& operator=(const TWindowSystemLoss&) = delete;

 private:
  friend class TQtMessageHook<TWindowSystemLoss>;
  static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message);
  [[noreturn]] void Tell(const QMessageLogContext& context, const QString& message);

  std::string m_program;
  std::string m_line;
  TQtMessageHook<TWindowSystemLoss>::TInstalled m_before;
  QtMessageHandler m_previous = nullptr;
};

// Qt's words, in its xcb and Wayland plugins, for a connection to the window system that broke.
bool IsWindowSystemLoss(const QString& message);

// What the line tells, from the platform Qt runs on and the environment (each value null when
// unset), e.g. "lost the window system: the connection to the X server at DISPLAY=:5 broke".
std::string WindowSystemLossText(const QString& platform, const char* display,
                                 const char* waylandDisplay);

}  // namespace merovin
