#pragma once

#include <cstdint>
#include <vector>

#include "CachedGeometry.h"
#include "Control3D.h"
#include "Material.h"
#include "Mesh3D.h"
#include "Renderable.h"

namespace merovin {

// One mesh of a shape and the material it is drawn with.
struct TSurface {
  TMesh3D Mesh;
  const TMaterial* Material = nullptr;
};

// A lit shape. Its meshes are built at first use and again only after a geometry change.
class TShape3D : public TControl3D, public TRenderable {
 public:
  // In drawing order.
  const std::vector<TSurface>& Surfaces() const;
  // Grows with each geometry change, so a renderer knows when to upload again.
  std::uint64_t GeometryVersion() const { return m_surfaces.Version(); }

  void Record(TSceneSnapshot& snapshot) const override;

 protected:
  virtual std::vector<TSurface> BuildSurfaces() const = 0;
  // What each of the shape's materials is made with: its every change asks for a redraw.
  TMaterial::TChangeEvent MaterialChangeHandler();

 private:
  const std::shared_ptr<const std::vector<TSurface>>& SharedSurfaces() const;
  void InvalidateGeometry() override { m_surfaces.Invalidate(); }

  TCachedGeometry<std::vector<TSurface>> m_surfaces;
};

}  // namespace merovin
