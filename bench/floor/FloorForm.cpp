#include "FloorForm.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions_3_3_Core>
#include <QOpenGLWidget>
#include <QOpenGLWindow>
#include <QPalette>
#include <QThread>
#include <algorithm>
#include <memory>
#include <mutex>
#include <optional>

#include "RenderedView.h"

namespace merovin::bench {

namespace {

// As the program clears: the colour and the whole of the shared depth and stencil buffer.
void ClearToWhite(QOpenGLFunctions_3_3_Core& gl, int widthPx, int heightPx) {
  gl.glViewport(0, 0, widthPx, heightPx);
  gl.glClearColor(1, 1, 1, 1);
  gl.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

class TClearRenderer final : public TRenderer {
 public:
  explicit TClearRenderer(QOpenGLFunctions_3_3_Core& gl) : m_gl(gl) {}
  void Render(const std::any&, int widthPx, int heightPx) override {
    ClearToWhite(m_gl, widthPx, heightPx);
  }

 private:
  // Only a reference is kept, so the functions object must outlive the renderer.
  QOpenGLFunctions_3_3_Core& m_gl;
};

class TClearView final : public TRenderedView {
 public:
  explicit TClearView(QWidget* parent) : TRenderedView(parent, nullptr) {}

 protected:
  TMakeRenderer RendererMaker() override {
    return [](QOpenGLFunctions_3_3_Core& gl) { return std::make_unique<TClearRenderer>(gl); };
  }
  std::any Capture() const override { return {}; }
};

// A QOpenGLWidget or a QOpenGLWindow that only clears.
template <class TGlView>
class TClearGl final : public TGlView {
 public:
  template <class... TArgs>
  explicit TClearGl(TArgs... args) : TGlView(args...) {
    // The format must be set before the view is first shown, because the context is created from
    // it. The base class depends on a template parameter, hence the explicit this.
    this->setFormat(TRenderedView::DefaultFormat());
  }

 protected:
  void initializeGL() override { m_gl.initializeOpenGLFunctions(); }
  void paintGL() override {
    // Widget sizes are in device-independent units while glViewport counts pixels: at a ratio of
    // 1.5 a width of 688 becomes 1032.
    const qreal ratio = this->devicePixelRatio();
    ClearToWhite(m_gl, static_cast<int>(this->width() * ratio),
                 static_cast<int>(this->height() * ratio));
  }

 private:
  QOpenGLFunctions_3_3_Core m_gl;
};

// Clears a window and presents it on a thread of its own, as Qt Quick's threaded render loop
// presents its windows. It lives on that thread and makes its context there.
class TPresenter final : public QObject {
 public:
  explicit TPresenter(QWindow& window) : m_window(window) {}

  // Thread-safe; asks made while one is presented come down to the last size.
  void Ask(QSize sizePx) {
    std::lock_guard lock(m_mutex);
    if (std::exchange(m_asked, sizePx))
      return;
    QMetaObject::invokeMethod(
        this, [this] { Present(); }, Qt::QueuedConnection);
  }

  void Release() { m_context.reset(); }

 private:
  void Present() {
    QSize sizePx;
    {
      std::lock_guard lock(m_mutex);
      sizePx = *std::exchange(m_asked, std::nullopt);
    }
    const bool made = m_context != nullptr;
    if (!made) {
      m_context = std::make_unique<QOpenGLContext>();
      m_context->setFormat(TRenderedView::DefaultFormat());
      if (!m_context->create())
        return;
    }
    if (!m_context->makeCurrent(&m_window) || (!made && !m_gl.initializeOpenGLFunctions()))
      return;
    ClearToWhite(m_gl, sizePx.width(), sizePx.height());
    m_context->swapBuffers(&m_window);
  }

  QWindow& m_window;
  std::unique_ptr<QOpenGLContext> m_context;
  QOpenGLFunctions_3_3_Core m_gl;
  std::mutex m_mutex;
  std::optional<QSize> m_asked;
};

class TPresentedWindow final : public QWindow {
 public:
  TPresentedWindow() {
    setSurfaceType(QSurface::OpenGLSurface);
    setFormat(TRenderedView::DefaultFormat());
    m_presenter.moveToThread(&m_thread);
    m_thread.start();
  }
  ~TPresentedWindow() override {
    // The context goes on the thread that made it, before the window.
    QMetaObject::invokeMethod(
        &m_presenter, [this] { m_presenter.Release(); }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
  }

 protected:
  void exposeEvent(QExposeEvent*) override { Ask(); }
  void resizeEvent(QResizeEvent*) override { Ask(); }

 private:
  void Ask() {
    if (isExposed())
      m_presenter.Ask(size() * devicePixelRatio());
  }

  QThread m_thread;
  TPresenter m_presenter{*this};
};

QWidget* MakeView(TFloorView view, QWidget* form) {
  switch (view) {
    case TFloorView::kRendered:
      return new TClearView(form);
    case TFloorView::kGlWidget:
      return new TClearGl<QOpenGLWidget>(form);
    case TFloorView::kGlWindow:
      // The container owns the window.
      return QWidget::createWindowContainer(new TClearGl<QOpenGLWindow>, form);
    case TFloorView::kPresentedWindow: {
      QWidget* container = QWidget::createWindowContainer(new TPresentedWindow, form);
      // The form then leaves what the window covers alone, as it does under an opaque widget.
      container->setAttribute(Qt::WA_OpaquePaintEvent);
      return container;
    }
    case TFloorView::kPlain:
      return new QWidget(form);
  }
  return nullptr;
}

}  // namespace

// The QWidget base is complete before m_view is initialised, so this can already serve as the
// view's parent.
TFloorForm::TFloorForm(TFloorView view) : QWidget(nullptr), m_view(MakeView(view, this)) {
  setWindowTitle("Merovin floor");
  QPalette grey = palette();
  grey.setColor(QPalette::Window, QColor(0xF1, 0xF1, 0xF1));
  setPalette(grey);
  m_view->setFocusPolicy(Qt::NoFocus);
  m_view->setAttribute(Qt::WA_TransparentForMouseEvents);
  resize(kClientWidth, kClientHeight);
  // A hidden widget gets its resize event only once it is shown, so the view is placed here as
  // well: 552 - 50 leaves it 502 high.
  m_view->setGeometry(0, 0, kClientWidth, kClientHeight - kBarHeight);
}

void TFloorForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // A window lower than the bar would give a negative height, for example 30 - 50 = -20; the view
  // then gets 0.
  m_view->setGeometry(0, 0, width(), std::max(height() - kBarHeight, 0));
}

}  // namespace merovin::bench
