#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <functional>

namespace merovin {
class TRenderedView;
}

namespace merovin::bench {

// Writes "mark NAME NS KIB" to standard output: NS in nanoseconds on the system-wide monotonic
// clock, so the driver that started the process can place it on its own time line, and KIB the
// resident memory at that moment.
void Mark(const char* name);

// Writes "peak_kib N", the process's peak resident memory in KiB, and ends the process at once
// with exit code 0: no teardown is measured.
[[noreturn]] void ReportAndExit();

// Watches every event of the application: marks the first show of a top-level widget ("shown")
// and the first expose of the view's window ("exposed"), and hands the view to the callback at the
// first event it receives, before its first frame.
class TViewWatch : public QObject {
 public:
  using TFound = std::function<void(TRenderedView& view)>;

  // For a startup function: watches the application being made, as long as it lives.
  static void Install(TFound found);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TViewWatch(QObject* application, TFound found);

  TFound m_found;
  TRenderedView* m_view = nullptr;
  bool m_shown = false;
  bool m_exposed = false;
};

// Times `count` frames of a view once it has shown its first frame and settled: each frame is
// started by step(i), i from 1, and awaited until finished. Writes the means per frame of the time
// from step to finish ("frame_ms"), of the time from the window's update request to the finish
// ("render_ms") and of the process's CPU time, all its threads ("cpu_ms"), then ReportAndExit.
// Owned by the view.
class TFrameRun : public QObject {
 public:
  using TStep = std::function<void(int step)>;

  TFrameRun(TRenderedView& view, int count, TStep step);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  enum class TPhase { kFirstFrame, kSettling, kRunning };

  void Finished();
  void Begin();

  int m_count;
  TStep m_step;
  TPhase m_phase = TPhase::kFirstFrame;
  int m_done = 0;
  QElapsedTimer m_clock;
  qint64 m_requestNs = 0;
  qint64 m_renderNs = 0;
  qint64 m_cpuStartNs = 0;
};

}  // namespace merovin::bench
