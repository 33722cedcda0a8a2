#pragma once

#include <QtGlobal>
#include <string>

namespace merovin {

// Watches the making of the application object: when no window system can be reached there, it
// prints one line naming what was tried and ends the process with status 1, instead of Qt's abort
// and its advice to reinstall. Make it before the application object; call Started() once that
// stands.
class TPlatformStart {
 public:
  TPlatformStart();
  ~TPlatformStart();
  TPlatformStart(const TPlatformStart&) = delete;
  TPlatformStart& operator=(const TPlatformStart&) = delete;

  void Started();

 private:
  QtMessageHandler m_previous;
  bool m_watching = true;
};

// What a failed start tells, from the environment it saw (each value null when unset), e.g.
// "cannot open a window: no window system answered (DISPLAY=:5, WAYLAND_DISPLAY unset)".
std::string PlatformStartFailure(const char* platform, const char* display,
                                 const char* waylandDisplay);

}  // namespace merovin
