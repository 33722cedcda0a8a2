#pragma once

#include <optional>
#include <string>
#include <vector>

#include "AccessibilityMessages.h"
#include "QtMessageCapture.h"
#include "Translations.h"
#include "WindowSystemLoss.h"

namespace merovin {

// Watches the window system for the application object, each failure told in one line of the
// program's, Qt's own words kept in lcQt. Before the application object is made: scale settings
// that Qt would take though they give no usable window are replaced, each with a line. While it is
// made: when no window system can be reached, it names what was tried and ends the process with
// status 1, instead of Qt's messages, its abort and its advice to reinstall; what Qt says on a
// start that succeeds goes on as it would. Once it stands: a scale at which the window cannot fit
// the primary screen starts the program anew at one that fits, and without a font that draws the
// program's letters it takes the one it carries, each with a line. Afterwards: the connection's
// loss (TWindowSystemLoss), and Qt's messages about the accessibility bus kept in lcQt
// (TAccessibilityMessages). The program's words and Qt's follow the user's language from the start
// (TTranslations). Make it before the application object; call Started() once that stands.
class TPlatformStart {
 public:
  // argc, argv: as main() got them; the program's file name begins each line.
  TPlatformStart(int argc, char** argv);

  void Started();

  // Whether whoever started the program asked Qt's accessibility to be on whenever an
  // accessibility bus is there (QT_LINUX_ACCESSIBILITY_ALWAYS_ON), as for assistive technologies
  // that do not say so on the desktop.
  bool AccessibilityAlwaysOn() const { return m_accessibilityAlwaysOn; }

 private:
  void Tell(const std::string& line) const;
  void StartAgainAtFittingScale() const;

  TTranslations m_translations;
  bool m_accessibilityAlwaysOn;
  std::string m_program;
  std::vector<std::string> m_arguments;
  TQtMessageCapture m_qtMessages;
  std::optional<TAccessibilityMessages> m_accessibilityMessages;
  std::optional<TWindowSystemLoss> m_loss;
};

// What a failed start tells, from the environment it saw (each value null when unset) and Qt's
// messages about it, e.g. "cannot open a window: no window system answered (DISPLAY=:5,
// WAYLAND_DISPLAY unset)", or for a platform plugin Qt does not have "cannot open a window:
// QT_QPA_PLATFORM=nonsense names no platform plugin; Qt found eglfs, xcb".
std::string PlatformStartFailure(const char* platform, const char* display,
                                 const char* waylandDisplay, const TTranslations& words,
                                 const std::vector<std::string>& qtMessages = {});

}  // namespace merovin
