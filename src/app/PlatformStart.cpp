#include "PlatformStart.h"

#include <errno.h>

#include <QString>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace merovin {

namespace {

bool IsSet(const char* value) {
  return value && *value;
}

std::string Setting(const char* name, const char* value) {
  return IsSet(value) ? std::string(name) + "=" + value : std::string(name) + " unset";
}

// No state: it runs only while the application object is being made.
void WatchStart(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg) {
    const std::string line = PlatformStartFailure(
        std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, line.c_str());
    std::fflush(stderr);
    std::_Exit(1);
  }
  // Qt's claim that a plugin it found could not be loaded misleads when only the display is
  // missing; the line above says what happened.
  if (context.category && std::strcmp(context.category, "qt.qpa.plugin") == 0)
    return;
  std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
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

TPlatformStart::TPlatformStart() : m_previous(qInstallMessageHandler(WatchStart)) {}

TPlatformStart::~TPlatformStart() {
  Started();
}

void TPlatformStart::Started() {
  if (m_watching)
    qInstallMessageHandler(m_previous);
  m_watching = false;
}

}  // namespace merovin
