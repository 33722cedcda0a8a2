#include "FloorForm.h"

#include <QPalette>
#include <algorithm>

namespace merovin::bench {

namespace {

class TClearRenderer final : public TRenderer {
 public:
  explicit TClearRenderer(QOpenGLFunctions_3_3_Core& gl) : m_gl(gl) {}

  void Render(int widthPx, int heightPx) override {
    m_gl.glViewport(0, 0, widthPx, heightPx);
    m_gl.glClearColor(1, 1, 1, 1);
    // As the program clears: the whole of the shared depth and stencil buffer.
    m_gl.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  }

 private:
  QOpenGLFunctions_3_3_Core& m_gl;
};

}  // namespace

TClearView::TClearView(QWidget* parent) : TRenderedView(parent, nullptr) {
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

std::unique_ptr<TRenderer> TClearView::MakeRenderer(QOpenGLFunctions_3_3_Core& gl) {
  return std::make_unique<TClearRenderer>(gl);
}

TFloorForm::TFloorForm() : QWidget(nullptr), m_view(new TClearView(this)) {
  setWindowTitle("Merovin floor");
  QPalette grey = palette();
  grey.setColor(QPalette::Window, QColor(0xF1, 0xF1, 0xF1));
  setPalette(grey);
  resize(kClientWidth, kClientHeight);
  m_view->setGeometry(0, 0, kClientWidth, kClientHeight - kBarHeight);
}

void TFloorForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  m_view->setGeometry(0, 0, width(), std::max(height() - kBarHeight, 0));
}

}  // namespace merovin::bench
