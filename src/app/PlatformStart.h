#pragma once

#include <string>

#include "QtMessageCapture.h"

namespace merovin {

// Watches the making of the application object: when no window system can be reached there, it
// prints one line naming what was tried and ends the process with status 1, instead of Qt's
// messages, its abort and its advice to reinstall (lcQt keeps Qt's words). What Qt says on a start
// that succeeds goes on as it would. Make it before the application object; call Started() once
// that stands.
class TPlatformStart {
 public:
  TPlatformStart();

  void Started();

 private:
  TQtMessageCapture m_qtMessages;
};

// What a failed start tells, from the environment it saw (each value null when unset), e.g.
// "cannot open a window: no window system answered (DISPLAY=:5, WAYLAND_DISPLAY unset)".
std::string PlatformStartFailure(const char* platform, const char* display,
                                 const char* waylandDisplay);

}  // namespace merovin
