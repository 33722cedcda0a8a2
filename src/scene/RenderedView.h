#pragma once

#include <QBackingStore>
#include <QElapsedTimer>
#include <QImage>
#include <QLoggingCategory>
#include <QOffscreenSurface>
#include <QOpenGLFunctions_3_3_Core>
#include <QRegion>
#include <QSurfaceFormat>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "RenderLoop.h"
#include "Renderer.h"

namespace merovin {

class TFailureReporter;

// The steps of a view's way to its first picture, for whoever wants to time them; off by default
// (QT_LOGGING_RULES="merovin.view.debug=true").
Q_DECLARE_LOGGING_CATEGORY(lcView)

// A widget that shows a picture drawn with OpenGL off screen and painted with QPainter. On Wayland
// and offscreen it is painted into the window's buffer like any other widget, so no subsurface
// waits on the compositor; on X11 into a buffer of its own (PresentsThroughItsOwnBuffer). It draws
// at device pixels, covering every one of them, and only when asked (RequestRedraw) or resized;
// any other paint shows the last picture again.
//
// The pictures are drawn on a thread of the view's own, so that the GUI thread never waits for
// them. A request posts one order to the event loop, which synchronizes the renderer with the view
// (a short copy on the GUI thread); the render thread draws, resolves and reads the picture back,
// and its arrival asks for the paint that shows it. What is asked while a picture is drawn is
// drawn next, from the state the view has then. A paint into the window that would take long (a
// view of tens of millions of pixels, or memory the window has just been given) is spread over
// turns of the event loop, band by band.
class TRenderedView : public QWidget {
  Q_OBJECT

 public:
  // The memory a picture may hold on the device and in the image read back. It keeps a 4K view at
  // two samples per pixel; larger views are drawn with one and scaled up, so that a window as
  // large as the display server allows leaves room for its own backing store.
  static constexpr std::int64_t kDrawingBudgetBytes = std::int64_t{256} << 20;

  // OpenGL 3.3 core with depth, as many samples per pixel as the device offers up to
  // four, and word of a reset of the device.
  static QSurfaceFormat DefaultFormat();

  // What the renderer throws while drawing goes to `reporter`; without one it passes on.
  TRenderedView(QWidget* parent, TFailureReporter* reporter,
                const QSurfaceFormat& format = DefaultFormat());
  ~TRenderedView() override;

  // Marks the picture out of date and orders a new one. Pictures asked for in quick succession
  // are drawn as the frame moves, more cheaply (one sample per pixel); once the requests pause for
  // kRestMs the last is drawn again in full. Where a full picture takes longer than kSlowPictureMs,
  // a change shows first in a moving picture too.
  void RequestRedraw();
  static constexpr int kRestMs = 80;
  static constexpr int kSlowPictureMs = 50;
  // A paint into the window goes on band by band for about this long; what is left is painted at
  // the next turn of the event loop.
  static constexpr int kPaintBudgetMs = 10;
  // A band: about half a million device pixels, a millisecond or two to paint.
  static constexpr int kPaintBandPx = 1 << 19;
  // Whoever moves the frame knows it has stopped (a dial let go, the reset's last turn): what is
  // not yet ordered, or follows a moving picture being drawn, is drawn in full without the pause.
  void MotionEnded();

  // False once the view found no usable 3D device; it then shows Failure() over the parent's
  // background and asks nothing more of the device.
  bool DeviceAvailable() const { return m_failure.isEmpty(); }
  // Why there is no 3D view, in one line; empty while there is one.
  const QString& Failure() const { return m_failure; }
  // The last finished picture; null before the first.
  const QImage& Image() const { return m_image; }
  // A picture is asked for, being drawn, waits to be shown, or was drawn while the frame moved and
  // is to be drawn again in full.
  bool Busy() const {
    return m_orderPosted || m_ordered || m_arrived.has_value() || m_motion.Shown ||
           !m_unpainted.isEmpty();
  }

  std::int64_t DrawingBudgetBytes() const { return m_budgetBytes; }
  void SetDrawingBudgetBytes(std::int64_t bytes);

 signals:
  // A picture has been drawn into Image() and painted, all of it.
  void PictureFinished();
  // The view found no usable 3D device; Failure() says why.
  void DeviceFailed();

 protected:
  using TMakeRenderer = std::function<std::unique_ptr<TRenderer>(QOpenGLFunctions_3_3_Core&)>;

  // What makes what draws the pictures: called on the render thread with the device current,
  // again whenever the device is made anew after a reset, and possibly while the view is being
  // destroyed, so it touches nothing of the view; the renderer may keep a reference to the view
  // for its Synchronize. It throws std::runtime_error when the device cannot serve. Asked once,
  // on the GUI thread, before the first picture.
  virtual TMakeRenderer RendererMaker() = 0;

  // How long requests pause before the frame counts as resting; kRestMs unless a test waits longer.
  void SetRestMs(int ms) { m_restTimer.setInterval(ms); }
  // How long a paint into the window may take before it leaves the rest of the view to the next
  // turn of the event loop; kPaintBudgetMs unless a test wants every band on its own.
  void SetPaintBudgetMs(int ms) { m_paintBudgetMs = ms; }

  QPaintEngine* paintEngine() const override;
  void childEvent(QChildEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void AskForPicture();
  void AskForFullPicture();
  void Rest();
  Q_INVOKABLE void OrderLatest();
  QSize WantedPx() const;
  void OrderAt(QSize wantedPx);
  void Order();
  bool EnsureRenderThread();
  void WaitForPicture();
  // Takes the outcome the render thread left, unless a wait took it already.
  Q_INVOKABLE void Collect();
  void Received(TPictureOutcome outcome);
  // A new picture and what it was ordered for, which the next order may have changed since.
  struct TArrival {
    TPictureOutcome Outcome;
    QSize ForPx;
    qreal Ratio = 1;
  };
  bool ShowArrived();
  void Show(TArrival arrival);
  void KeepTheLastPicture();
  void GiveUp(const QString& found);
  // On X11 the window's buffer reaches the screen as the X server's copy of all that was painted
  // into it, which the next paint waits for: after a resize, a copy of memory nobody has touched,
  // for tens of milliseconds. There the view has a native window and a buffer of its own, which it
  // flushes band by band as it paints them.
  static bool PresentsThroughItsOwnBuffer();
  void Present(const QRegion& asked);
  // Paints what was asked band by band with paintBand for about m_paintBudgetMs, leaves the rest
  // to the next turn of the event loop, and returns what it painted.
  QRegion PaintInBands(const QRegion& asked, const std::function<void(const QRegion&)>& paintBand);
  // The window draws no child of a view with a buffer of its own: the view draws them over its
  // picture, as they are shown, hidden, moved or resized.
  QList<QWidget*> ShownChildren() const;
  void PaintChildren(QPainter& painter, const QRegion& band, const QList<QWidget*>& children);
  Q_INVOKABLE void PaintRest();
  void PaintPicture(QPainter& painter);
  void PaintFailure(QPainter& painter);

  TFailureReporter* m_reporter;
  QSurfaceFormat m_format;
  // The GUI thread makes and destroys the surface; the render thread draws with it.
  std::unique_ptr<QOffscreenSurface> m_surface;
  QThread m_renderThread;
  std::unique_ptr<TRenderLoop> m_loop;  // lives on m_renderThread
  bool m_ordered = false;               // a picture is being drawn
  bool m_orderPosted = false;
  QElapsedTimer m_sinceRequest;
  QTimer m_restTimer;
  // Which pictures are drawn as the frame moves.
  struct TMotion {
    bool Asked = false;  // the next picture is a moving one
    bool Shown = false;  // the picture shown is one, to be drawn again in full at rest
  };
  TMotion m_motion;
  QElapsedTimer m_sinceOrder;
  qint64 m_fullPictureMs = 0;         // how long the last full picture took from its order
  std::optional<TArrival> m_arrived;  // waiting for its paint
  QSize m_orderedPx;
  qreal m_orderedRatio = 1;
  QImage m_image;
  QImage m_spare;      // the picture before m_image, drawn into again unless someone holds it
  QSize m_imageForPx;  // the device pixels the image was drawn for: its own size, or larger
  qreal m_imageRatio = 1;
  QSize m_triedPx;
  bool m_upToDate = false;
  bool m_toldReduced = false;
  // The view's own buffer, flushed into its own native window.
  std::unique_ptr<QBackingStore> m_store;
  // What a paint into the window left for the next turn of the event loop, and whether a picture
  // that arrived is to be told finished once that is painted too.
  QRegion m_unpainted;
  bool m_restPosted = false;
  int m_rowsPerPaint = 1;
  bool m_finishPending = false;
  int m_paintBudgetMs = kPaintBudgetMs;
  std::int64_t m_budgetBytes = kDrawingBudgetBytes;
  QString m_failure;
};

}  // namespace merovin
