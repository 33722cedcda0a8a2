#pragma once

#include <optional>
#include <string>

#include "QtMessageCapture.h"
#include "WindowSystemLoss.h"

namespace merovin {

// Watches the window system for the application object, each failure told in one line of the
// program's, Qt's own words kept in lcQt. While the application object is made: when no window
// system can be reached, it names what was tried and ends the process with status 1, instead of
// Qt's messages, its abort and its advice to reinstall; what Qt says on a start that succeeds goes
// on as it would. Afterwards: the connection's loss (TWindowSystemLoss). Make it before the
// application object; call Started() once that stands.
class TPlatformStart {
 public:
  // program: the program's path as started (argv[0]); its file name begins each line.
  explicit TPlatformStart(const char* program);

  void Started();

 private:
  std::string m_program;
  TQtMessageCapture m_qtMessages;
  std::optional<TWindowSystemLoss> m_loss;
};

// What a failed start tells, from the environment it saw (each value null when unset), e.g.
// "cannot open a window: no window system answered (DISPLAY=:5, WAYLAND_DISPLAY unset)".
std::string PlatformStartFailure(const char* platform, const char* display,
                                 const char* waylandDisplay);

}  // namespace merovin
