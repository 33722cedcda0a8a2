#include "WindowSystemLoss.h"

#include <cstdlib>
#include <utility>

#include "ProgramLine.h"
#include "QtMessageCapture.h"

namespace merovin {

namespace {

std::string Named(const char* name, const char* value) {
  return value && *value ? std::string(name) + "=" + value : std::string(name) + " unset";
}

}  // namespace

bool IsWindowSystemLoss(const QString& message) {
  return message.startsWith(QLatin1String("The X11 connection broke")) ||
         message.startsWith(QLatin1String("The Wayland connection broke")) ||
         message.startsWith(QLatin1String("The Wayland connection experienced a fatal error"));
}

std::string WindowSystemLossText(const QString& platform, const char* display,
                                 const char* waylandDisplay) {
  std::string peer;
  if (platform == QLatin1String("xcb"))
    peer = "the X server at " + Named("DISPLAY", display);
  else if (platform.startsWith(QLatin1String("wayland")))
    peer = "the Wayland compositor at " + Named("WAYLAND_DISPLAY", waylandDisplay);
  else
    peer = "the window system of the platform " + platform.toStdString();
  return "lost the window system: the connection to " + peer + " broke";
}

TWindowSystemLoss::TWindowSystemLoss(std::string program, std::string line)
    : m_program(std::move(program)), m_line(std::move(line)) {}

bool TWindowSystemLoss::Picks(QtMsgType, const QMessageLogContext&, const QString& message) {
  return IsWindowSystemLoss(message);
}

// The lock stays held: a second thread's notice waits until the process ends.
void TWindowSystemLoss::Take(std::unique_lock<std::mutex>&, QtMessageHandler previous,
                             const QMessageLogContext& context, const QString& message) {
  PassToLcQt(previous, context, message);
  TellLine(m_program, m_line);
  std::_Exit(1);
}

}  // namespace merovin
