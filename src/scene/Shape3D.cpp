/*
 * Splits the surfaces a shape builds into a cached mesh list and a parallel material list; a
 * snapshot shares the meshes but copies the materials.
 */
#include "Shape3D.h"

#include "SceneSnapshot.h"

namespace merovin {

const std::vector<TMesh3D>& TShape3D::Meshes() const {
  return *SharedMeshes();
}

const std::shared_ptr<const std::vector<TMesh3D>>& TShape3D::SharedMeshes() const {
  return m_meshes.Shared([this] {
    std::vector<TMesh3D> meshes;
    // A rebuild would otherwise append behind the old pointers, and material i would no longer
    // match mesh i.
    m_materials.clear();
    for (TSurface& surface : BuildSurfaces()) {
      meshes.push_back(std::move(surface.Mesh));
      m_materials.push_back(surface.Material);
    }
    return meshes;
  });
}

void TShape3D::Record(TSceneSnapshot& snapshot) const {
  // SharedMeshes() must run before the loop below, since a rebuild refills m_materials.
  TShapeRecord record{PlacementOf(*this), {Identity(), GeometryVersion(), SharedMeshes()}, {}};
  // The materials belong to the shape and change on this thread: the picture takes their settings.
  for (const TMaterial* material : m_materials)
    record.Materials.push_back(*material);
  snapshot.Draws.emplace_back(std::move(record));
}

TMaterial::TChangeEvent TShape3D::MaterialChangeHandler() {
  return [this] { PropertyChanged(TAffects::Image); };
}

}  // namespace merovin
