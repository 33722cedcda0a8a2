#include "Shape3D.h"

#include "Context3D.h"

namespace merovin {

const std::vector<TSurface>& TShape3D::Surfaces() const {
  return m_surfaces.Get([this] { return BuildSurfaces(); });
}

void TShape3D::Render(TContext3D& context) const {
  context.DrawShape(*this);
}

TMaterial::TChangeEvent TShape3D::MaterialChangeHandler() {
  return [this] { PropertyChanged(TAffects::Image); };
}

}  // namespace merovin
