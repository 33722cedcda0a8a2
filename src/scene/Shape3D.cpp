#include "Shape3D.h"

#include "SceneSnapshot.h"

namespace merovin {

const std::vector<TSurface>& TShape3D::Surfaces() const {
  return *SharedSurfaces();
}

const std::shared_ptr<const std::vector<TSurface>>& TShape3D::SharedSurfaces() const {
  return m_surfaces.Shared([this] { return BuildSurfaces(); });
}

void TShape3D::Record(TSceneSnapshot& snapshot) const {
  TShapeRecord record{PlacementOf(*this), {Identity(), GeometryVersion(), SharedSurfaces()}, {}};
  // The materials belong to the shape and change on this thread: the picture takes their settings.
  for (const TSurface& surface : *record.Geometry.Data)
    record.Materials.push_back(*surface.Material);
  snapshot.Draws.emplace_back(std::move(record));
}

TMaterial::TChangeEvent TShape3D::MaterialChangeHandler() {
  return [this] { PropertyChanged(TAffects::Image); };
}

}  // namespace merovin
