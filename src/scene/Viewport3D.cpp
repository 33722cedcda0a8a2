#include "Viewport3D.h"

#include "Context3D.h"

namespace merovin {

TViewport3D::TViewport3D(QWidget* parent, const QSurfaceFormat& format)
    : TRenderedView(parent, format) {
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

TViewport3D::~TViewport3D() {
  ReleaseDeviceNow();
}

void TViewport3D::SetColor(TAlphaColor v) {
  if (m_color == v)
    return;
  m_color = v;
  RequestRedraw();
}

void TViewport3D::RequestRedraw() {
  if (DeviceAvailable())
    update();
}

void TViewport3D::InitializeDevice(QOpenGLFunctions_3_3_Core& gl) {
  m_context3D = std::make_unique<TContext3D>(gl);
}

void TViewport3D::RenderFrame(int widthPx, int heightPx) {
  m_context3D->RenderFrame(m_children, m_color, widthPx, heightPx);
}

void TViewport3D::ReleaseDevice() {
  m_context3D.reset();
}

}  // namespace merovin
