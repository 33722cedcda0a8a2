#include "Viewport3D.h"

#include <QOpenGLContext>
#include <QWidget>

#include "Context3D.h"

namespace merovin {

QSurfaceFormat TViewport3D::DefaultFormat() {
  QSurfaceFormat format;
  format.setRenderableType(QSurfaceFormat::OpenGL);
  format.setVersion(3, 3);
  format.setProfile(QSurfaceFormat::CoreProfile);
  format.setDepthBufferSize(24);
  format.setSamples(4);
  return format;
}

TViewport3D::TViewport3D(const QSurfaceFormat& format) : QOpenGLWindow(NoPartialUpdate) {
  setFormat(format);
  setFlag(Qt::WindowDoesNotAcceptFocus);
}

TViewport3D::~TViewport3D() {
  if (!context())
    return;
  // The base class destroys the context after this object's members are gone.
  disconnect(context(), nullptr, this, nullptr);
  makeCurrent();
  ReleaseGraphics();
  doneCurrent();
}

QWidget* TViewport3D::CreateContainer(QWidget* parent) {
  QWidget* container = QWidget::createWindowContainer(this, parent);
  container->setFocusPolicy(Qt::NoFocus);
  container->setAttribute(Qt::WA_TransparentForMouseEvents);
  m_container = container;
  return container;
}

void TViewport3D::SetColor(TAlphaColor v) {
  if (m_color == v)
    return;
  m_color = v;
  RequestRedraw();
}

void TViewport3D::RequestRedraw() {
  if (m_deviceAvailable)
    update();
}

void TViewport3D::initializeGL() {
  const QSurfaceFormat requested = requestedFormat();
  const QSurfaceFormat actual = context()->format();
  if (!context()->isValid() || std::pair(actual.majorVersion(), actual.minorVersion()) <
                                   std::pair(requested.majorVersion(), requested.minorVersion())) {
    GiveUp();
    return;
  }
  m_gl.initializeOpenGLFunctions();
  m_context3D = std::make_unique<TContext3D>(m_gl);
  // A native child window's context can be made anew; its GL objects go with the old one.
  connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, [this] {
    makeCurrent();
    ReleaseGraphics();
    doneCurrent();
  });
}

void TViewport3D::paintGL() {
  // A lost device draws nothing until it is back.
  if (!m_context3D || !context()->isValid())
    return;
  const qreal ratio = devicePixelRatio();
  const int widthPx = static_cast<int>(width() * ratio);
  const int heightPx = static_cast<int>(height() * ratio);
  // A view squeezed to nothing has no aspect ratio; there is nothing to draw.
  if (widthPx <= 0 || heightPx <= 0)
    return;
  m_context3D->RenderFrame(m_children, m_color, widthPx, heightPx);
}

void TViewport3D::ReleaseGraphics() {
  m_context3D.reset();
}

void TViewport3D::GiveUp() {
  m_deviceAvailable = false;
  // Hidden once this paint is over, so the form's background shows in the view's place.
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (m_container)
          m_container->hide();
      },
      Qt::QueuedConnection);
}

}  // namespace merovin
