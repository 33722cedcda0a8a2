#pragma once

#include "ExtrudedOutline.h"
#include "Shape3D.h"

namespace merovin {

// A shape extruded from a 2D outline: front cap with Material, back cap with MaterialBack, walls
// with MaterialShaft, drawn in that order.
class TExtrudedShape3D : public TShape3D {
 public:
  TMaterial& Material() { return m_material; }
  TMaterial& MaterialBack() { return m_materialBack; }
  TMaterial& MaterialShaft() { return m_materialShaft; }
  TExtrudedSides Sides() const { return m_sides; }
  void SetSides(TExtrudedSides v);
  float Flatness() const { return m_flatness; }
  void SetFlatness(float v);

 protected:
  explicit TExtrudedShape3D(float flatness) : m_flatness(flatness) {}
  virtual TExtrudedMeshes BuildMeshes() const = 0;

 private:
  std::vector<TSurface> BuildSurfaces() const final;

  TMaterial m_material;
  TMaterial m_materialBack;
  TMaterial m_materialShaft;
  TExtrudedSides m_sides = kAllExtrudedSides;
  float m_flatness;
};

}  // namespace merovin
