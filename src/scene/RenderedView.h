#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QOffscreenSurface>
#include <QSurfaceFormat>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <any>
#include <cstdint>
#include <memory>
#include <optional>

#include "PicturePresenter.h"
#include "PictureSchedule.h"
#include "RenderLoop.h"
#include "Renderer.h"

namespace merovin {

class TFailureReporter;

// A widget that shows a picture drawn with OpenGL off screen, on a thread of the view's own, so
// that the GUI thread never waits for it. It draws at device pixels, covering every one of them,
// and only when asked (RequestRedraw) or resized; any other paint shows the last picture again.
//
// The GUI thread owns the view, its scene, the schedule (TPictureSchedule: when to order which
// picture) and the presenter (TPicturePresenter: painting it into the window); the render thread
// owns the device and the renderer (TRenderLoop). An order carries the scene as Capture took it,
// so the render thread reads nothing of the GUI thread's.
class TRenderedView : public QWidget, private TPictureHost {
  Q_OBJECT

 public:
  // The memory a picture may hold on the device and in the image read back. It keeps a 4K view at
  // two samples per pixel; larger views are drawn with one and scaled up, so that a window as
  // large as the display server allows leaves room for its own backing store.
  static constexpr std::int64_t kDrawingBudgetBytes = std::int64_t{256} << 20;
  static constexpr int kRestMs = TPictureSchedule::kRestMs;
  static constexpr int kSlowPictureMs = TPictureSchedule::kSlowPictureMs;
  static constexpr int kPaintBandPx = TPicturePresenter::kPaintBandPx;

  // OpenGL 3.3 core with depth, as many samples per pixel as the device offers up to
  // four, and word of a reset of the device.
  static QSurfaceFormat DefaultFormat();

  // What the renderer throws while drawing goes to `reporter`; without one it passes on.
  TRenderedView(QWidget* parent, TFailureReporter* reporter,
                const QSurfaceFormat& format = DefaultFormat());
  ~TRenderedView() override;

  // Marks the picture out of date and orders a new one (TPictureSchedule::Request).
  void RequestRedraw() { m_schedule.Request(); }
  // Whoever moves the frame knows it has stopped (a dial let go, the reset's last turn).
  void MotionEnded() { m_schedule.MotionEnded(); }

  // False once the view found no usable 3D device; it then shows Failure() over the parent's
  // background and asks nothing more of the device.
  bool DeviceAvailable() const { return m_failure.isEmpty(); }
  // Why there is no 3D view, in one line; empty while there is one.
  const QString& Failure() const { return m_failure; }
  // The last finished picture; null before the first.
  const QImage& Image() const { return m_presenter.Image(); }
  // A picture is asked for, being drawn, waits to be shown or painted whole, or was drawn while
  // the frame moved and is to be drawn again in full.
  bool Busy() const { return m_schedule.Busy() || !m_presenter.Whole(); }

  std::int64_t DrawingBudgetBytes() const { return m_budgetBytes; }
  void SetDrawingBudgetBytes(std::int64_t bytes);

 signals:
  // A picture has been drawn into Image() and painted, all of it.
  void PictureFinished();
  // The view found no usable 3D device; Failure() says why.
  void DeviceFailed();

 protected:
  // What makes what draws the pictures: called on the render thread, again whenever the device is
  // made anew after a reset, and possibly while the view is being destroyed, so it touches nothing
  // of the view. Asked once, on the GUI thread, before the first picture.
  virtual TMakeRenderer RendererMaker() = 0;
  // The state the next picture shows, in plain data its renderer reads on the render thread: taken
  // on the GUI thread as the picture is ordered. What it throws is reported, and the last picture
  // shows again.
  virtual std::any Capture() const = 0;

  // How long requests pause before the frame counts as resting, unless a test waits longer.
  void SetRestMs(int ms) { m_schedule.SetRestMs(ms); }
  // How long a paint into the window may take before it leaves the rest of the view to the next
  // turn of the event loop, unless a test wants every band on its own.
  void SetPaintBudgetMs(int ms) { m_presenter.SetBudgetMs(ms); }

  QPaintEngine* paintEngine() const override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void PostTurn() override;
  Q_SIGNAL void TurnPosted();
  void Repaint() override { update(); }
  void StartRestTimer(int ms) override { m_restTimer.start(ms); }
  void StopRestTimer() override { m_restTimer.stop(); }
  bool Order(QSize sizePx, TPictureKind kind) override;
  void WaitForPicture() override;
  void Show() override;

  QSize WantedPx() const { return TPicturePresenter::CoveringPx(*this); }
  bool EnsureRenderThread();
  // Takes the outcome the render thread left, unless a wait took it already.
  void Collect();
  void Received(TPictureOutcome outcome);
  void GiveUp(const QString& found);
  void TellReduced(const TPictureOutcome& outcome, QSize forPx);
  void PaintFailure(QPainter& painter);

  TFailureReporter* m_reporter;
  QSurfaceFormat m_format;
  // The GUI thread makes and destroys the surface; the render thread draws with it.
  std::unique_ptr<QOffscreenSurface> m_surface;
  QThread m_renderThread;
  std::unique_ptr<TRenderLoop> m_loop;  // lives on m_renderThread
  QElapsedTimer m_clock;
  QTimer m_restTimer;
  TPictureSchedule m_schedule{[this] { return m_clock.elapsed(); }, *this};
  TPicturePresenter m_presenter{*this};
  // The size and scale of the picture out, and what came back, which waits for its paint.
  QSize m_orderedPx;
  qreal m_orderedRatio = 1;
  std::optional<TPictureOutcome> m_arrived;
  // The picture before the one shown, drawn into again unless someone holds it.
  QImage m_spare;
  bool m_toldReduced = false;
  std::int64_t m_budgetBytes = kDrawingBudgetBytes;
  QString m_failure;
};

}  // namespace merovin
