#pragma once

#include <QString>
#include <QtGlobal>
#include <mutex>
#include <string>

#include "QtMessageFilter.h"
#include "Translations.h"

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

 private:
  friend class TQtMessageFilter<TWindowSystemLoss>;
  static bool Picks(QtMsgType type, const QMessageLogContext& context, const QString& message);
  [[noreturn]] void Take(std::unique_lock<std::mutex>& lock, QtMessageHandler previous,
                         const QMessageLogContext& context, const QString& message);

  std::string m_program;
  std::string m_line;
  TQtMessageFilter<TWindowSystemLoss> m_filter{*this};
};

// Qt's words, in its xcb and Wayland plugins, for a connection to the window system that broke.
bool IsWindowSystemLoss(const QString& message);

// What the line tells, from the platform Qt runs on and the environment (each value null when
// unset), e.g. "lost the window system: the connection to the X server at DISPLAY=:5 broke", in
// the words given.
std::string WindowSystemLossText(const QString& platform, const char* display,
                                 const char* waylandDisplay, const TTranslations& words);

}  // namespace merovin
