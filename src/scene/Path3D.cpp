/*
 * Meshes the path at the shape's current size, flatness and sides.
 */
#include "Path3D.h"

namespace merovin {

TExtrudedMeshes TPath3D::BuildMeshes() const {
  return BuildPathMeshes(m_path, {Width(), Height(), Depth()}, Flatness(), Sides());
}

}  // namespace merovin
