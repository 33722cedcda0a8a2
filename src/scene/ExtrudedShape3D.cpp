/*
 * Builds all three meshes in one call and moves them into surfaces that point at this shape's
 * materials.
 */
#include "ExtrudedShape3D.h"

namespace merovin {

std::vector<TSurface> TExtrudedShape3D::BuildSurfaces() const {
  TExtrudedMeshes meshes = BuildMeshes();
  return {{std::move(meshes.Front), &m_material},
          {std::move(meshes.Back), &m_materialBack},
          {std::move(meshes.Shaft), &m_materialShaft}};
}

}  // namespace merovin
