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
  const TMaterial& Material() const { return m_material; }
  const TMaterial& MaterialBack() const { return m_materialBack; }
  const TMaterial& MaterialShaft() const { return m_materialShaft; }
  TExtrudedSides Sides() const { return m_sides; }
  void SetSides(TExtrudedSides v) { SetProperty(m_sides, v, TAffects::Geometry); }
  float Flatness() const { return m_flatness; }
  void SetFlatness(float v) { SetProperty(m_flatness, v, TAffects::Geometry); }

 protected:
  explicit TExtrudedShape3D(float flatness) : m_flatness(flatness) {}
  virtual TExtrudedMeshes BuildMeshes() const = 0;

 private:
  std::vector<TSurface> BuildSurfaces() const final;

  TMaterial m_material{MaterialChangeHandler()};
  TMaterial m_materialBack{MaterialChangeHandler()};
  TMaterial m_materialShaft{MaterialChangeHandler()};
  TExtrudedSides m_sides = kAllExtrudedSides;
  float m_flatness;
};

}  // namespace merovin
