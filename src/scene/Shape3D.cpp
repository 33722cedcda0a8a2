#include "Shape3D.h"

#include "SceneRenderer.h"

namespace merovin {

const std::vector<TSurface>& TShape3D::Surfaces() const {
  return m_surfaces.Get([this] { return BuildSurfaces(); });
}

void TShape3D::Render(TSceneRenderer& renderer) const {
  renderer.DrawShape(*this);
}

TMaterial::TChangeEvent TShape3D::MaterialChangeHandler() {
  return [this] { PropertyChanged(TAffects::Image); };
}

}  // namespace merovin
