#include "Viewport3D.h"

#include <QOpenGLContext>
#include <QWidget>

#include "Context3D.h"

namespace merovin {

namespace {

bool CanCreateContext(const QSurfaceFormat& format) {
  QOpenGLContext probe;
  probe.setFormat(format);
  if (!probe.create())
    return false;
  const QSurfaceFormat actual = probe.format();
  return std::pair(actual.majorVersion(), actual.minorVersion()) >=
         std::pair(format.majorVersion(), format.minorVersion());
}

}  // namespace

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
  m_deviceAvailable = CanCreateContext(format);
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
  if (!m_deviceAvailable)
    container->hide();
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

}  // namespace merovin
