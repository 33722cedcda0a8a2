#pragma once

#include <QImage>
#include <QLoggingCategory>
#include <QOpenGLFunctions_3_3_Core>
#include <QSurfaceFormat>
#include <QWidget>
#include <memory>

class QOffscreenSurface;
class QOpenGLContext;
class QOpenGLFramebufferObject;

namespace merovin {

// The steps of a view's way to its first frame, for whoever wants to time them; off by default
// (QT_LOGGING_RULES="merovin.view.debug=true").
Q_DECLARE_LOGGING_CATEGORY(lcView)

// A widget that shows an image drawn with OpenGL off screen and painted like any other widget.
// Every platform composes it with the window itself (X11, Wayland, offscreen), so no native child
// window waits on the compositor. It draws only when asked (update()), at device pixels.
class TRenderedView : public QWidget {
  Q_OBJECT

 public:
  // OpenGL 3.3 core with depth, and as many samples per pixel as the device offers up to four.
  static QSurfaceFormat DefaultFormat();

  explicit TRenderedView(QWidget* parent, const QSurfaceFormat& format = DefaultFormat());
  ~TRenderedView() override;

  // False once the view found no usable 3D device; it then paints nothing, so the parent's
  // background shows in its place, and asks nothing more of the device.
  bool DeviceAvailable() const { return m_deviceAvailable; }
  // The last finished frame; null before the first.
  const QImage& Image() const { return m_image; }

 signals:
  // A frame has been drawn into Image() and painted.
  void FrameFinished();

 protected:
  // Called once with the device current; throws std::runtime_error when the device cannot serve.
  virtual void InitializeDevice(QOpenGLFunctions_3_3_Core& gl) = 0;
  // Draws one whole frame into the bound framebuffer, with the device current, top row first:
  // OpenGL's window y must point down the screen. What it throws is reported, not passed to the
  // window system, and the last finished image stays.
  virtual void RenderFrame(int widthPx, int heightPx) = 0;
  // Called once before the device goes, with the device current: drop every GL object.
  virtual void ReleaseDevice() = 0;

  // For a subclass's destructor, which must call ReleaseDevice itself while its members live.
  void ReleaseDeviceNow();

  void paintEvent(QPaintEvent* event) override;

 private:
  bool EnsureDevice();
  void GiveUp(const QString& reason);
  void RenderInto(QImage& image, int widthPx, int heightPx);

  QSurfaceFormat m_format;
  std::unique_ptr<QOpenGLContext> m_context;
  std::unique_ptr<QOffscreenSurface> m_surface;
  std::unique_ptr<QOpenGLFramebufferObject> m_multisampled;
  std::unique_ptr<QOpenGLFramebufferObject> m_resolved;
  QOpenGLFunctions_3_3_Core m_gl;
  QImage m_image;
  int m_samples = 1;  // per pixel, as many as asked for that the device offers
  bool m_deviceAvailable = true;
  bool m_deviceInitialized = false;
};

}  // namespace merovin
