#pragma once

#include <QImage>
#include <QLoggingCategory>
#include <QOpenGLFunctions_3_3_Core>
#include <QSurfaceFormat>
#include <QWidget>
#include <cstdint>
#include <memory>

#include "Renderer.h"

namespace merovin {

class TFailureReporter;
class TRenderDevice;

// The steps of a view's way to its first picture, for whoever wants to time them; off by default
// (QT_LOGGING_RULES="merovin.view.debug=true").
Q_DECLARE_LOGGING_CATEGORY(lcView)

// A widget that shows a picture drawn with OpenGL off screen and painted like any other widget.
// Every platform composes it with the window itself (X11, Wayland, offscreen), so no native child
// window waits on the compositor. It draws at device pixels, covering every one of them, and only
// when asked (RequestRedraw) or resized; any other paint shows the last picture again.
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

  // Marks the picture out of date and asks for a paint, which draws a new one.
  void RequestRedraw();

  // False once the view found no usable 3D device; it then shows Failure() over the parent's
  // background and asks nothing more of the device.
  bool DeviceAvailable() const { return m_failure.isEmpty(); }
  // Why there is no 3D view, in one line; empty while there is one.
  const QString& Failure() const { return m_failure; }
  // The last finished picture; null before the first.
  const QImage& Image() const { return m_image; }

  std::int64_t DrawingBudgetBytes() const { return m_budgetBytes; }
  void SetDrawingBudgetBytes(std::int64_t bytes);

 signals:
  // A picture has been drawn into Image() and painted.
  void PictureFinished();
  // The view found no usable 3D device; Failure() says why.
  void DeviceFailed();

 protected:
  // Makes what draws the pictures, with the device current; throws std::runtime_error when the
  // device cannot serve. Called again whenever the device is made anew, after a reset.
  virtual std::unique_ptr<TRenderer> MakeRenderer(QOpenGLFunctions_3_3_Core& gl) = 0;

  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  bool Draw(QSize wantedPx, qreal ratio);
  bool EnsureDevice();
  void GiveUp(const QString& found);
  void PaintPicture(QPainter& painter);
  void PaintFailure(QPainter& painter);

  TFailureReporter* m_reporter;
  QSurfaceFormat m_format;
  std::unique_ptr<TRenderDevice> m_device;
  QImage m_image;
  QSize m_imageForPx;  // the device pixels the image was drawn for: its own size, or larger
  qreal m_imageRatio = 1;
  QSize m_triedPx;
  bool m_upToDate = false;
  bool m_toldReduced = false;
  std::int64_t m_budgetBytes = kDrawingBudgetBytes;
  QString m_failure;
};

}  // namespace merovin
