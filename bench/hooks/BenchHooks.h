#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QSize>
#include <functional>
#include <optional>

class QWindow;

namespace merovin::bench {

// Writes "mark NAME NS KIB" to standard output: NS in nanoseconds on the system-wide monotonic
// clock, so the driver that started the process can place it on its own time line, and KIB the
// resident memory at that moment.
void Mark(const char* name);

// Writes "peak_kib N", the process's peak resident memory in KiB, and ends the process at once
// with exit code 0: no teardown is measured.
[[noreturn]] void ReportAndExit();

// A view under measurement, whichever way it is built: the program's rendered widget, a
// QOpenGLWidget or an embedded QOpenGLWindow.
class TMeasuredView {
 public:
  // The view `object` is, if it is one of those.
  static std::optional<TMeasuredView> Of(QObject* object);

  QObject& Object() const { return *m_object; }
  // The window whose expose shows the view first.
  QWindow* ExposedWindow() const;
  // What receives the update request that starts the view's next picture.
  QObject& UpdateTarget() const;
  // Asks for a new picture.
  void RequestPicture() const;
  // Resizes the view's window so that the view takes `size`; false when it has that size already.
  bool ResizeTo(QSize size) const;
  // Calls `presented` after each picture the view finishes, once it has reached the display
  // server: painted, flushed, and confirmed by a round trip; with whether it is the full picture,
  // not one drawn as the frame moved. Connected as long as `context` lives.
  void OnPresented(QObject* context, std::function<void(bool full)> presented) const;

 private:
  enum class TKind { kRendered, kGlWidget, kGlWindow };
  TMeasuredView(QObject* object, TKind kind) : m_object(object), m_kind(kind) {}

  QObject* m_object;
  TKind m_kind;
};

// Watches every event of the application: marks the first show of a top-level widget ("shown")
// and the first expose of the view's window ("exposed"), and hands the view to the callback at the
// first event it receives, before its first picture.
class TViewWatch : public QObject {
 public:
  using TFound = std::function<void(const TMeasuredView& view)>;

  // For a startup function: watches the application being made, as long as it lives.
  static void Install(TFound found);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TViewWatch(QObject* application, TFound found);

  TFound m_found;
  std::optional<TMeasuredView> m_view;
  bool m_shown = false;
  bool m_exposed = false;
};

// Times `count` pictures of a view once it has presented its first and settled, at the size that
// MEROVIN_BENCH_VIEW_SIZE gives (e.g. "1920x1080"), if any: each is started by step(i), i from 1,
// awaited until its full picture is presented, and followed by a pause, so that each starts as at
// rest. Writes the time from the resize to its picture's presentation ("resize_ms", where it
// resized), the means per picture of the time from step to the full picture's presentation
// ("picture_ms"), from step to the first picture presented, which a slow view draws as moving
// ("first_sight_ms"), from the update request to the presentation ("render_ms") and of the
// process's CPU time, all its threads ("cpu_ms"), then ReportAndExit.
// Owned by the view.
class TPictureRun : public QObject {
 public:
  using TStep = std::function<void(int step)>;

  TPictureRun(const TMeasuredView& view, int count, TStep step);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  enum class TPhase { kFirstPicture, kResizing, kSettling, kRunning };

  void Presented(bool full);
  void Begin();
  void Step();

  TMeasuredView m_view;
  int m_count;
  TStep m_step;
  TPhase m_phase = TPhase::kFirstPicture;
  int m_done = 0;
  QElapsedTimer m_clock;
  qint64 m_requestNs = 0;
  qint64 m_renderNs = 0;
  qint64 m_stepNs = 0;
  qint64 m_pictureNs = 0;
  qint64 m_firstSightNs = 0;
  bool m_seenThisStep = false;
  qint64 m_cpuStartNs = 0;
};

}  // namespace merovin::bench
