#include "BenchHooks.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>

#include "RenderedView.h"

namespace merovin::bench {

namespace {

// Long enough for the expose events that follow a window's mapping to have passed.
constexpr int kSettleMs = 500;

qint64 ProcessCpuNs() {
  timespec cpu{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
  return static_cast<qint64>(cpu.tv_sec) * 1'000'000'000 + cpu.tv_nsec;
}

// A "Vm...:" figure of /proc/self/status in KiB, -1 when missing.
long StatusKiB(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == field) {
      long kib = 0;
      status >> kib;
      return kib;
    }
    status.ignore(1 << 16, '\n');
  }
  return -1;
}

}  // namespace

void Mark(const char* name) {
  const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
      std::chrono::steady_clock::now().time_since_epoch());
  std::printf("mark %s %lld %ld\n", name, static_cast<long long>(ns.count()), StatusKiB("VmRSS:"));
}

void ReportAndExit() {
  std::printf("peak_kib %ld\n", StatusKiB("VmHWM:"));
  std::fflush(stdout);
  _exit(0);
}

void TViewWatch::Install(TFound found) {
  QCoreApplication* application = QCoreApplication::instance();
  application->installEventFilter(new TViewWatch(application, std::move(found)));
}

TViewWatch::TViewWatch(QObject* application, TFound found)
    : QObject(application), m_found(std::move(found)) {}

bool TViewWatch::eventFilter(QObject* watched, QEvent* event) {
  if (!m_view) {
    if (auto* view = qobject_cast<TRenderedView*>(watched)) {
      m_view = view;
      m_found(*view);
    }
  }
  if (!m_shown && event->type() == QEvent::Show && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->isWindow()) {
    m_shown = true;
    Mark("shown");
  }
  if (!m_exposed && event->type() == QEvent::Expose && m_view &&
      watched == m_view->window()->windowHandle()) {
    m_exposed = true;
    Mark("exposed");
  }
  return false;
}

TFrameRun::TFrameRun(TRenderedView& view, int count, TStep step)
    : QObject(&view), m_count(count), m_step(std::move(step)) {
  // A widget's update request goes to its window.
  view.window()->installEventFilter(this);
  connect(&view, &TRenderedView::FrameFinished, this, &TFrameRun::Finished);
}

bool TFrameRun::eventFilter(QObject*, QEvent* event) {
  if (m_phase == TPhase::kRunning && event->type() == QEvent::UpdateRequest)
    m_requestNs = m_clock.nsecsElapsed();
  return false;
}

void TFrameRun::Finished() {
  switch (m_phase) {
    case TPhase::kFirstFrame:
      m_phase = TPhase::kSettling;
      QTimer::singleShot(kSettleMs, this, &TFrameRun::Begin);
      return;
    case TPhase::kSettling:
      return;
    case TPhase::kRunning:
      break;
  }
  m_renderNs += m_clock.nsecsElapsed() - m_requestNs;
  if (++m_done == m_count) {
    std::printf("frame_ms %.3f\n", static_cast<double>(m_clock.nsecsElapsed()) / 1e6 / m_count);
    std::printf("render_ms %.3f\n", static_cast<double>(m_renderNs) / 1e6 / m_count);
    std::printf("cpu_ms %.3f\n",
                static_cast<double>(ProcessCpuNs() - m_cpuStartNs) / 1e6 / m_count);
    ReportAndExit();
  }
  // The next step from the event loop, not from inside the view's frame.
  QMetaObject::invokeMethod(
      this, [this] { m_step(m_done + 1); }, Qt::QueuedConnection);
}

void TFrameRun::Begin() {
  m_phase = TPhase::kRunning;
  m_cpuStartNs = ProcessCpuNs();
  m_clock.start();
  m_step(1);
}

}  // namespace merovin::bench
