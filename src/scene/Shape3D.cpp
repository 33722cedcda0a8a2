#include "Shape3D.h"

#include "Context3D.h"

namespace merovin {

const std::vector<TSurface>& TShape3D::Surfaces() const {
  if (!m_built) {
    m_surfaces = BuildSurfaces();
    m_built = true;
  }
  return m_surfaces;
}

void TShape3D::Render(TContext3D& context) const {
  context.DrawShape(*this);
}

void TShape3D::GeometryChanged() {
  m_built = false;
  m_surfaces.clear();
  ++m_geometryVersion;
  Repaint();
}

}  // namespace merovin
