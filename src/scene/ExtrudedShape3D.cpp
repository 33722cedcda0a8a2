#include "ExtrudedShape3D.h"

namespace merovin {

TExtrudedShape3D::TExtrudedShape3D(float flatness) : m_flatness(flatness) {
  for (TMaterial* material : {&m_material, &m_materialBack, &m_materialShaft})
    ConnectMaterial(*material);
}

std::vector<TSurface> TExtrudedShape3D::BuildSurfaces() const {
  TExtrudedMeshes meshes = BuildMeshes();
  return {{std::move(meshes.Front), &m_material},
          {std::move(meshes.Back), &m_materialBack},
          {std::move(meshes.Shaft), &m_materialShaft}};
}

}  // namespace merovin
