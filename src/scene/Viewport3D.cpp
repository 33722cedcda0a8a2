/*
 * Links the view's live scene to its renderer: Capture packs the children and colour into a
 * std::any, and the renderer draws from that rather than from the controls.
 */
#include "Viewport3D.h"

#include "SceneRenderer.h"
#include "SceneSnapshot.h"

namespace merovin {

namespace {

// Draws the view's children as they stood when the picture was ordered.
class TViewportRenderer final : public TRenderer {
 public:
  explicit TViewportRenderer(QOpenGLFunctions_3_3_Core& gl) : m_sceneRenderer(gl) {}

  void Render(const std::any& scene, int widthPx, int heightPx) override {
    // Throws std::bad_any_cast if the scene holds another type, so this cast and what Capture
    // returns must change together.
    m_sceneRenderer.RenderPicture(std::any_cast<const TSceneSnapshot&>(scene), widthPx, heightPx);
  }

 private:
  TSceneRenderer m_sceneRenderer;
};

}  // namespace

TViewport3D::TViewport3D(QWidget* parent, TFailureReporter* reporter, const QSurfaceFormat& format)
    : TRenderedView(parent, reporter, format) {
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

TViewport3D::~TViewport3D() = default;

void TViewport3D::SetColor(TAlphaColor v) {
  if (m_color == v)
    return;
  m_color = v;
  RequestRedraw();
}

TMakeRenderer TViewport3D::RendererMaker() {
  // Captures nothing, so the maker holds no pointer to the view.
  return [](QOpenGLFunctions_3_3_Core& gl) { return std::make_unique<TViewportRenderer>(gl); };
}

std::any TViewport3D::Capture() const {
  return TakeSnapshot(Children(), Color());
}

}  // namespace merovin
