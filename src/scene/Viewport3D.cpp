/*
 * Connects the view to the scene renderer. RendererMaker returns a factory for TViewportRenderer,
 * whose Synchronize copies the children and background colour into a snapshot; Render draws from
 * that snapshot alone and so never touches live nodes.
 */
#include "Viewport3D.h"

#include "SceneRenderer.h"
#include "SceneSnapshot.h"

namespace merovin {

namespace {

// Draws the view's children as they stood at the last sync step.
class TViewportRenderer final : public TRenderer {
 public:
  TViewportRenderer(QOpenGLFunctions_3_3_Core& gl, const TViewport3D& view)
      : m_sceneRenderer(gl), m_view(view) {}

  void Synchronize() override { m_scene = TakeSnapshot(m_view.Children(), m_view.Color()); }
  void Render(int widthPx, int heightPx) override {
    m_sceneRenderer.RenderPicture(m_scene, widthPx, heightPx);
  }

 private:
  TSceneRenderer m_sceneRenderer;
  const TViewport3D& m_view;  // read by Synchronize alone, on the GUI thread
  TSceneSnapshot m_scene;
};

}  // namespace

TViewport3D::TViewport3D(QWidget* parent, TFailureReporter* reporter, const QSurfaceFormat& format)
    : TRenderedView(parent, reporter, format) {
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

TViewport3D::~TViewport3D() = default;

void TViewport3D::SetColor(TAlphaColor v) {
  // An unchanged colour asks for no redraw.
  if (m_color == v)
    return;
  m_color = v;
  RequestRedraw();
}

TRenderedView::TMakeRenderer TViewport3D::RendererMaker() {
  // The factory captures the view by pointer and the renderer keeps a reference to it, so the view
  // must outlive both.
  return [this](QOpenGLFunctions_3_3_Core& gl) {
    return std::make_unique<TViewportRenderer>(gl, *this);
  };
}

}  // namespace merovin
