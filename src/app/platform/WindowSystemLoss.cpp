/*
 * Turns Qt's notice of a broken window system connection into one line of the program's and an
 * immediate exit. The line is composed beforehand by WindowSystemLossText and stored, so nothing
 * has to be translated once the connection is gone. The message filter asks Picks about a message
 * and calls Take, under the hook's lock, for one that matches.
 */
#include "WindowSystemLoss.h"

#include <cstdlib>
#include <utility>

#include "Phrase.h"
#include "PlatformWords.h"
#include "ProgramLine.h"
#include "QtMessageCapture.h"

namespace merovin {

// Only the beginnings are compared, since what follows them can vary. A notice worded otherwise is
// not picked and passes on as an ordinary message.
bool IsWindowSystemLoss(const QString& message) {
  return message.startsWith(QLatin1String("The X11 connection broke")) ||
         message.startsWith(QLatin1String("The Wayland connection broke")) ||
         message.startsWith(QLatin1String("The Wayland connection experienced a fatal error"));
}

// Wayland is matched by prefix because its platform names can carry a suffix, such as
// "wayland-egl".
std::string WindowSystemLossText(const QString& platform, const char* display,
                                 const char* waylandDisplay, const TTranslations& words) {
  std::string peer;
  if (platform == QLatin1String("xcb"))
    //: What the program talked to; %1: its setting, e.g. DISPLAY=:5.
    peer = Filled(Said(words, QT_TRANSLATE_NOOP("PlatformStart", "the X server at %1")),
                  {Setting("DISPLAY", display, words)});
  else if (platform.startsWith(QLatin1String("wayland")))
    peer = Filled(Said(words, QT_TRANSLATE_NOOP("PlatformStart", "the Wayland compositor at %1")),
                  {Setting("WAYLAND_DISPLAY", waylandDisplay, words)});
  else
    peer = Filled(
        Said(words, QT_TRANSLATE_NOOP("PlatformStart", "the window system of the platform %1")),
        {platform.toStdString()});
  //: %1: what the program talked to, e.g. "the X server at DISPLAY=:5".
  return Filled(Said(words, QT_TRANSLATE_NOOP("PlatformStart",
                                              "lost the window system: the connection to %1 "
                                              "broke")),
                {peer});
}

// The filter is declared after both strings and so is installed last: a notice arriving at once
// finds them set.
TWindowSystemLoss::TWindowSystemLoss(std::string program, std::string line)
    : m_program(std::move(program)), m_line(std::move(line)) {}

bool TWindowSystemLoss::Picks(QtMsgType, const QMessageLogContext&, const QString& message) {
  return IsWindowSystemLoss(message);
}

// The lock stays held: a second thread's notice waits until the process ends.
void TWindowSystemLoss::Take(std::unique_lock<std::mutex>&, QtMessageHandler previous,
                             const QMessageLogContext& context, const QString& message) {
  // Qt's words must be passed on before the exit, as nothing after it runs.
  PassToLcQt(previous, context, message);
  TellLine(m_program, m_line);
  std::_Exit(1);
}

}  // namespace merovin
