#include "FloorForm.h"

#include <QPalette>
#include <algorithm>

#include "Viewport3D.h"

namespace merovin::bench {

TClearView::TClearView() : QOpenGLWindow(NoPartialUpdate) {
  setFormat(TViewport3D::DefaultFormat());
  setFlag(Qt::WindowDoesNotAcceptFocus);
}

void TClearView::initializeGL() {
  initializeOpenGLFunctions();
}

void TClearView::paintGL() {
  glClearColor(1, 1, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

TFloorForm::TFloorForm() : QWidget(nullptr), m_view(new TClearView) {
  setWindowTitle("Merovin floor");
  QPalette grey = palette();
  grey.setColor(QPalette::Window, QColor(0xF1, 0xF1, 0xF1));
  setPalette(grey);
  resize(kClientWidth, kClientHeight);
  m_container = QWidget::createWindowContainer(m_view, this);
  m_container->setFocusPolicy(Qt::NoFocus);
  m_container->setAttribute(Qt::WA_TransparentForMouseEvents);
  m_container->setGeometry(0, 0, kClientWidth, kClientHeight - kBarHeight);
}

void TFloorForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  m_container->setGeometry(0, 0, width(), std::max(height() - kBarHeight, 0));
}

}  // namespace merovin::bench
