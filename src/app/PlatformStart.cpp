#include "PlatformStart.h"

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace merovin {

namespace {

constexpr char kAccessibilityAlwaysOn[] = "QT_LINUX_ACCESSIBILITY_ALWAYS_ON";

// Qt 6.4 reads the desktop's accessibility status once, as its bridge starts, and joins the
// accessibility bus only if it said on: a screen reader started later never found the program.
// Joining any bus, as GTK does, lets it be found; the Tab chain follows the status itself.
bool LetAccessibilityJoinAnyBus() {
  const bool asked = qEnvironmentVariableIsSet(kAccessibilityAlwaysOn);
  if (!asked)
    qputenv(kAccessibilityAlwaysOn, "1");
  return asked;
}

bool IsSet(const char* value) {
  return value && *value;
}

std::string Setting(const char* name, const char* value) {
  return IsSet(value) ? std::string(name) + "=" + value : std::string(name) + " unset";
}

}  // namespace

std::string PlatformStartFailure(const char* platform, const char* display,
                                 const char* waylandDisplay) {
  if (!IsSet(platform) && !IsSet(display) && !IsSet(waylandDisplay))
    return "cannot open a window: neither DISPLAY nor WAYLAND_DISPLAY is set";
  std::string tried = IsSet(platform) ? Setting("QT_QPA_PLATFORM", platform) + ", " : "";
  tried += Setting("DISPLAY", display) + ", " + Setting("WAYLAND_DISPLAY", waylandDisplay);
  return "cannot open a window: no window system answered (" + tried + ")";
}

TPlatformStart::TPlatformStart(const char* program)
    : m_accessibilityAlwaysOn(LetAccessibilityJoinAnyBus()),
      m_program(std::filesystem::path(program ? program : "").filename().string()),
      // Qt's fatal message while the application object is made: no platform plugin could start.
      m_qtMessages([this](TQtMessageCapture& qtMessages) {
        qtMessages.Fold();
        const std::string line = PlatformStartFailure(
            std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
        std::fprintf(stderr, "%s: %s\n", m_program.c_str(), line.c_str());
        std::fflush(stderr);
        std::_Exit(1);
      }) {}

void TPlatformStart::Started() {
  m_qtMessages.End();
  m_accessibilityMessages.emplace();
  m_loss.emplace(m_program + ": " +
                 WindowSystemLossText(QGuiApplication::platformName(), std::getenv("DISPLAY"),
                                      std::getenv("WAYLAND_DISPLAY")));
}

}  // namespace merovin
