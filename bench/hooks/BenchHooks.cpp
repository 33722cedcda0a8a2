/*
 * Finds the view inside a running application, takes it through a series of pictures and prints
 * the timings to standard output. TViewWatch filters the application's events until TMeasuredView
 * recognises an object, then hands it to the callback, which can start a TPictureRun. The run is
 * driven by OnPresented: the first full picture leads to an optional resize, then a pause, then
 * Step and Presented take turns until the count is reached. ReportAndExit then ends the process
 * from within Presented.
 */
#include "BenchHooks.h"

#include <unistd.h>

#ifdef MEROVIN_BENCH_XCB
#include <xcb/xcb.h>
#endif

#include <QApplication>
#include <QEvent>
#include <QOpenGLWidget>
#include <QOpenGLWindow>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <utility>

#include "RenderedView.h"

namespace merovin::bench {

namespace {

// Long enough for the expose events that follow a window's mapping to have passed.
constexpr int kSettleMs = 500;
// Longer than the pause after which the program's view takes its frame to be at rest, so that
// each step is drawn as a single step is.
constexpr int kStepGapMs = TRenderedView::kRestMs + 20;

qint64 ProcessCpuNs() {
  timespec cpu{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
  return static_cast<qint64>(cpu.tv_sec) * 1'000'000'000 + cpu.tv_nsec;
}

// A "Vm...:" figure of /proc/self/status in KiB, -1 when missing.
long StatusKiB(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string key;
  // Each pass reads the first word of a line, and ignore drops the rest so that the next word read
  // is a key again. The key in the file includes its colon, so the field must too, as in "VmRSS:".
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

// Waits until the display server has handled every request sent so far, the picture's among them.
void RoundTrip() {
#ifdef MEROVIN_BENCH_XCB
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr)
    return;
  // The server handles one connection's requests in order, so the reply to this late question
  // shows that all earlier ones on Qt's connection were handled. The focus itself is of no
  // interest.
  xcb_connection_t* connection = x11->connection();
  // NOLINTNEXTLINE(cppcoreguidelines-no-malloc): xcb hands its replies over to be freed
  free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
#endif
}

}  // namespace

void Mark(const char* name) {
  const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
      std::chrono::steady_clock::now().time_since_epoch());
  std::printf("mark %s %lld %ld\n", name, static_cast<long long>(ns.count()), StatusKiB("VmRSS:"));
}

void ReportAndExit() {
  std::printf("peak_kib %ld\n", StatusKiB("VmHWM:"));
  // _exit does not flush stdio, so without this line the marks and figures still buffered, as they
  // are when output goes to a pipe, would be lost.
  std::fflush(stdout);
  _exit(0);
}

// Derived classes match too, as TClearGl does through its Qt base. The kind chosen here is what
// makes the static_casts in the other methods valid, so the two must agree.
std::optional<TMeasuredView> TMeasuredView::Of(QObject* object) {
  if (qobject_cast<TRenderedView*>(object))
    return TMeasuredView(object, TKind::kRendered);
  if (qobject_cast<QOpenGLWidget*>(object))
    return TMeasuredView(object, TKind::kGlWidget);
  if (qobject_cast<QOpenGLWindow*>(object))
    return TMeasuredView(object, TKind::kGlWindow);
  return std::nullopt;
}

// For the widget kinds this is null until the top-level widget has a native window; the comparison
// in TViewWatch::eventFilter then simply does not match.
QWindow* TMeasuredView::ExposedWindow() const {
  if (m_kind == TKind::kGlWindow)
    return static_cast<QWindow*>(m_object);
  return static_cast<QWidget*>(m_object)->window()->windowHandle();
}

QObject& TMeasuredView::UpdateTarget() const {
  // A widget's update request goes to its window.
  if (m_kind == TKind::kGlWindow)
    return *m_object;
  return *static_cast<QWidget*>(m_object)->window();
}

void TMeasuredView::RequestPicture() const {
  switch (m_kind) {
    case TKind::kRendered:
      static_cast<TRenderedView*>(m_object)->RequestRedraw();
      return;
    case TKind::kGlWidget:
      static_cast<QOpenGLWidget*>(m_object)->update();
      return;
    case TKind::kGlWindow:
      static_cast<QOpenGLWindow*>(m_object)->update();
      return;
  }
}

bool TMeasuredView::ResizeTo(QSize size) const {
  QSize viewSize;
  QWidget* form = nullptr;
  if (m_kind == TKind::kGlWindow) {
    viewSize = static_cast<QWindow*>(m_object)->size();
    // The window's container belongs to the one form shown.
    for (QWidget* widget : QApplication::topLevelWidgets())
      form = widget->isVisible() ? widget : form;
  } else {
    viewSize = static_cast<QWidget*>(m_object)->size();
    form = static_cast<QWidget*>(m_object)->window();
  }
  // No resize means no new picture to wait for, so the caller must know not to wait.
  if (size == viewSize)
    return false;
  // The form grows by what the view lacks, which relies on its layout passing the whole difference
  // on. A view of 688 x 502 in a form of 688 x 552, asked for 1920 x 1080, makes the form 1920 x
  // 1130.
  form->resize(form->size() + size - viewSize);
  return true;
}

void TMeasuredView::OnPresented(QObject* context, std::function<void(bool full)> presented) const {
  // After the signal, from the event loop: the rendered widget's picture is flushed to the window
  // once its paint returns.
  auto present = [context, presented = std::move(presented)](bool full) {
    // The timer is bound to the context, so a call still pending when the context dies is dropped.
    QTimer::singleShot(0, context, [presented, full] {
      RoundTrip();
      presented(full);
    });
  };
  switch (m_kind) {
    case TKind::kRendered: {
      // A picture drawn as the frame moves leaves the view busy with the full one that follows.
      auto* view = static_cast<TRenderedView*>(m_object);
      // Busy is read while the signal is delivered, not in the deferred call, by which time the
      // view may have moved on.
      QObject::connect(view, &TRenderedView::PictureFinished, context,
                       [view, present] { present(!view->Busy()); });
      return;
    }
    case TKind::kGlWidget:
      QObject::connect(static_cast<QOpenGLWidget*>(m_object), &QOpenGLWidget::frameSwapped, context,
                       [present] { present(true); });
      return;
    case TKind::kGlWindow:
      QObject::connect(static_cast<QOpenGLWindow*>(m_object), &QOpenGLWindow::frameSwapped, context,
                       [present] { present(true); });
      return;
  }
}

void TViewWatch::Install(TFound found) {
  QCoreApplication* application = QCoreApplication::instance();
  application->installEventFilter(new TViewWatch(application, std::move(found)));
}

TViewWatch::TViewWatch(QObject* application, TFound found)
    : QObject(application), m_found(std::move(found)) {}

bool TViewWatch::eventFilter(QObject* watched, QEvent* event) {
  if (!m_view) {
    // The first view found is kept for good. The callback runs before the event that revealed the
    // view is delivered, so it can connect in time.
    if ((m_view = TMeasuredView::Of(watched)))
      m_found(*m_view);
  }
  // QWindow objects get Show events as well; the isWidgetType test keeps them from the cast.
  if (!m_shown && event->type() == QEvent::Show && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->isWindow()) {
    m_shown = true;
    Mark("shown");
  }
  if (!m_exposed && event->type() == QEvent::Expose && m_view &&
      watched == m_view->ExposedWindow()) {
    m_exposed = true;
    Mark("exposed");
  }
  // False lets the event travel on, so watching changes nothing for the application.
  return false;
}

// Being a child of the view's object, the run is deleted with it, and its connections and timers
// end too.
TPictureRun::TPictureRun(const TMeasuredView& view, int count, TStep step)
    : QObject(&view.Object()), m_view(view), m_count(count), m_step(std::move(step)) {
  view.UpdateTarget().installEventFilter(this);
  view.OnPresented(this, [this](bool full) { Presented(full); });
}

bool TPictureRun::eventFilter(QObject*, QEvent* event) {
  // If several requests come within one step, the latest one before the full picture counts for
  // render_ms.
  if (m_phase == TPhase::kRunning && event->type() == QEvent::UpdateRequest)
    m_requestNs = m_clock.nsecsElapsed();
  return false;
}

void TPictureRun::Presented(bool full) {
  // The exchange sets the flag and yields its old value, so only a step's first presentation is
  // added, whether full or not.
  if (m_phase == TPhase::kRunning && !std::exchange(m_seenThisStep, true))
    m_firstSightNs += m_clock.nsecsElapsed() - m_stepNs;
  if (!full)
    return;
  switch (m_phase) {
    case TPhase::kFirstPicture:
      // An unset variable does not split into two parts, and a view already at that size makes
      // ResizeTo return false; both go straight on to settling.
      if (const QStringList size = qEnvironmentVariable("MEROVIN_BENCH_VIEW_SIZE").split('x');
          size.size() == 2 && m_view.ResizeTo({size[0].toInt(), size[1].toInt()})) {
        m_phase = TPhase::kResizing;
        m_clock.start();
        return;
      }
      [[fallthrough]];
    case TPhase::kResizing:
      // Tells a real resize from the fall-through above, for which the clock was never started.
      if (m_phase == TPhase::kResizing)
        std::printf("resize_ms %.3f\n", static_cast<double>(m_clock.nsecsElapsed()) / 1e6);
      m_phase = TPhase::kSettling;
      QTimer::singleShot(kSettleMs, this, &TPictureRun::Begin);
      return;
    // Pictures presented during the pause are ignored; a second timer here would call Begin twice.
    case TPhase::kSettling:
      return;
    case TPhase::kRunning:
      break;
  }
  // With a step at 100 ms, its request at 101 and the picture at 109, render grows by 8 and
  // picture by 9.
  m_renderNs += m_clock.nsecsElapsed() - m_requestNs;
  m_pictureNs += m_clock.nsecsElapsed() - m_stepNs;
  if (++m_done == m_count) {
    std::printf("picture_ms %.3f\n", static_cast<double>(m_pictureNs) / 1e6 / m_count);
    std::printf("first_sight_ms %.3f\n", static_cast<double>(m_firstSightNs) / 1e6 / m_count);
    std::printf("render_ms %.3f\n", static_cast<double>(m_renderNs) / 1e6 / m_count);
    // CPU time runs from Begin without a break, so work done in the pauses between steps is
    // included in the mean.
    std::printf("cpu_ms %.3f\n",
                static_cast<double>(ProcessCpuNs() - m_cpuStartNs) / 1e6 / m_count);
    ReportAndExit();
  }
  QTimer::singleShot(kStepGapMs, this, &TPictureRun::Step);
}

void TPictureRun::Begin() {
  m_phase = TPhase::kRunning;
  m_cpuStartNs = ProcessCpuNs();
  m_clock.start();
  Step();
}

void TPictureRun::Step() {
  // Taken before the step runs, so the step's own work counts towards the picture. The pause
  // before it does not.
  m_stepNs = m_clock.nsecsElapsed();
  m_seenThisStep = false;
  m_step(m_done + 1);
}

}  // namespace merovin::bench
