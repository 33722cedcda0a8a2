#include "ExtrudedShape3D.h"

namespace merovin {

void TExtrudedShape3D::SetSides(TExtrudedSides v) {
  m_sides = v;
  GeometryChanged();
}

void TExtrudedShape3D::SetFlatness(float v) {
  if (m_flatness == v)
    return;
  m_flatness = v;
  GeometryChanged();
}

std::vector<TSurface> TExtrudedShape3D::BuildSurfaces() const {
  TExtrudedMeshes meshes = BuildMeshes();
  return {{std::move(meshes.Front), &m_material},
          {std::move(meshes.Back), &m_materialBack},
          {std::move(meshes.Shaft), &m_materialShaft}};
}

}  // namespace merovin
