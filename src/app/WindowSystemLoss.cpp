/*
 * Catches the message Qt logs when its display connection breaks, through a hook installed for the
 * object's lifetime. Handle sorts the messages: a loss goes to the installed owner's Tell, which
 * logs it, writes the line prepared beforehand and ends the process; the others go to the previous
 * handler.
 */
#include "WindowSystemLoss.h"

#include <cstdlib>
#include <utility>

#include "ProgramLine.h"
#include "QtMessageCapture.h"
#include "QtMessageHook.h"

namespace merovin {

namespace {

using THook = TQtMessageHook<TWindowSystemLoss>;

std::string Named(const char* name, const char* value) {
  // An empty value counts as unset, so DISPLAY set to "" gives "DISPLAY unset".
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
  // The prefix test also takes names such as wayland-egl; a platform of neither kind, say
  // offscreen, is told by its own name.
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
    : m_program(std::move(program)), m_line(std::move(line)), m_before(THook::Install(*this)) {
  // Kept as a member because Tell receives only the message, not the hook's record.
  m_previous = THook::Look().installed.previous;
}

TWindowSystemLoss::~TWindowSystemLoss() {
  THook::Uninstall(m_before);
}

void TWindowSystemLoss::Handle(QtMsgType type, const QMessageLogContext& context,
                               const QString& message) {
  auto [lock, installed] = THook::Look();
  if (installed.owner && IsWindowSystemLoss(message)) {
    // Under the lock: a second thread's notice waits until the process ends.
    installed.owner->Tell(context, message);
    return;
  }
  // Released first, so that a previous handler which logs something itself does not re-enter the
  // hook with the lock held.
  lock.unlock();
  THook::PassOn(installed.previous, type, context, message);
}

void TWindowSystemLoss::Tell(const QMessageLogContext& context, const QString& message) {
  PassToLcQt(m_previous, context, message);
  TellLine(m_program, m_line);
  std::_Exit(1);
}

}  // namespace merovin
