#pragma once

#include <optional>
#include <string>

#include "AccessibilityMessages.h"
#include "QtMessageCapture.h"
#include "WindowSystemLoss.h"

namespace merovin {

// Watches the window system for the application object, each failure told in one line of the
// program's, Qt's own words kept in lcQt. While the application object is made: when no window
// system can be reached, it names what was tried and ends the process with status 1, instead of
// Qt's messages, its abort and its advice to reinstall; what Qt says on a start that succeeds goes
// on as it would. Afterwards: the connection's loss (TWindowSystemLoss), and Qt's
// messages about the accessibility bus kept in lcQt (TAccessibilityMessages). Make it before the
// application object; call Started() once that stands.
class TPlatformStart {
 public:
  // program: the program's path as started (argv[0]); its file name begins each line.
  explicit TPlatformStart(const char* program);

  void Started();

  // Whether whoever started the program asked Qt's accessibility to be on whenever an
  // accessibility bus is there (QT_LINUX_ACCESSIBILITY_ALWAYS_ON), as for assistive technologies
  // that do not say so on the desktop.
  bool AccessibilityAlwaysOn() const { return m_accessibilityAlwaysOn; }

 private:
  bool m_accessibilityAlwaysOn;
  std::string m_program;
  TQtMessageCapture m_qtMessages;
  std::optional<TAccessibilityMessages> m_accessibilityMessages;
  std::optional<TWindowSystemLoss> m_loss;
};

// What a failed start tells, from the environment it saw (each value null when unset), e.g.
// "cannot open a window: no window system answered (DISPLAY=:5, WAYLAND_DISPLAY unset)".
std::string PlatformStartFailure(const char* platform, const char* display,
                                 const char* waylandDisplay);

}  // namespace merovin
