#include "Path3D.h"

namespace merovin {

void TPath3D::SetPath(TOutline2D path) {
  m_path = std::move(path);
  GeometryChanged();
}

TExtrudedMeshes TPath3D::BuildMeshes() const {
  return BuildPathMeshes(m_path, {Width(), Height(), Depth()}, Flatness(), Sides());
}

}  // namespace merovin
