#pragma once

#include <cstdint>
#include <vector>

#include "CachedGeometry.h"
#include "Control3D.h"
#include "Material.h"
#include "Mesh3D.h"
#include "Renderable.h"

namespace merovin {

// One mesh of a shape and the material it is drawn with, as the shape builds them.
struct TSurface {
  TMesh3D Mesh;
  const TMaterial* Material = nullptr;
};

// A lit shape. Its meshes are built at first use and again only after a geometry change.
class TShape3D : public TControl3D, public TRenderable {
 public:
  // In drawing order.
  const std::vector<TMesh3D>& Meshes() const;
  // Grows with each geometry change, so a renderer knows when to upload again.
  std::uint64_t GeometryVersion() const { return m_meshes.Version(); }

  void Record(TSceneSnapshot& snapshot) const override;

 protected:
  virtual std::vector<TSurface> BuildSurfaces() const = 0;
  // What each of the shape's materials is made with: its every change asks for a redraw.
  TMaterial::TChangeEvent MaterialChangeHandler();

 private:
  const std::shared_ptr<const std::vector<TMesh3D>>& SharedMeshes() const;
  void InvalidateGeometry() override { m_meshes.Invalidate(); }

  // What a picture shares with the shape: the meshes alone, never a way back into the shape.
  TCachedGeometry<std::vector<TMesh3D>> m_meshes;
  // The shape's own material of each mesh, in the same order.
  mutable std::vector<const TMaterial*> m_materials;
};

}  // namespace merovin
