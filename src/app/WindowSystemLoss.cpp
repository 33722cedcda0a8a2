#include "WindowSystemLoss.h"

#include <cstdio>
#include <mutex>
#include <utility>

#include "QtMessageCapture.h"

namespace merovin {

namespace {

// Qt calls its message handler without any state of ours; this finds the watch that lives.
struct TActiveWatch {
  std::mutex mutex;
  TWindowSystemLoss* watch = nullptr;
  QtMessageHandler previous = nullptr;
};

TActiveWatch& Active() {
  static TActiveWatch active;
  return active;
}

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

TWindowSystemLoss::TWindowSystemLoss(std::string line) : m_line(std::move(line)) {
  TActiveWatch& active = Active();
  const std::lock_guard lock(active.mutex);
  m_previous = qInstallMessageHandler(Handle);
  active.watch = this;
  active.previous = m_previous;
}

TWindowSystemLoss::~TWindowSystemLoss() {
  TActiveWatch& active = Active();
  const std::lock_guard lock(active.mutex);
  qInstallMessageHandler(m_previous);
  active.watch = nullptr;
}

void TWindowSystemLoss::Handle(QtMsgType type, const QMessageLogContext& context,
                               const QString& message) {
  TActiveWatch& active = Active();
  std::unique_lock lock(active.mutex);
  if (active.watch && IsWindowSystemLoss(message)) {
    // Under the lock: a second thread's notice waits, then finds the line told.
    active.watch->Tell(context, message);
    return;
  }
  const QtMessageHandler previous = active.previous;
  lock.unlock();
  if (previous)
    previous(type, context, message);
  else
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

void TWindowSystemLoss::Tell(const QMessageLogContext& context, const QString& message) {
  PassToLcQt(m_previous, context, message);
  if (m_told)
    return;
  m_told = true;
  std::fprintf(stderr, "%s\n", m_line.c_str());
  std::fflush(stderr);
}

}  // namespace merovin
