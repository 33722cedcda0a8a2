#pragma once

#include "Shape3D.h"

namespace merovin {

// A shape built around local Y from rim points, Width along X and Depth along Z.
class TRoundShape3D : public TShape3D {
 public:
  TMaterial& Material() { return m_material; }
  const TMaterial& Material() const { return m_material; }
  int SubdivisionsAxes() const { return m_subdivisionsAxes; }
  void SetSubdivisionsAxes(int v) { SetSubdivision(m_subdivisionsAxes, v); }
  int SubdivisionsCap() const { return m_subdivisionsCap; }
  void SetSubdivisionsCap(int v) { SetSubdivision(m_subdivisionsCap, v); }
  int SubdivisionsHeight() const { return m_subdivisionsHeight; }
  void SetSubdivisionsHeight(int v) { SetSubdivision(m_subdivisionsHeight, v); }

 protected:
  TRoundShape3D(int subdivisionsAxes, int subdivisionsCap, int subdivisionsHeight)
      : m_subdivisionsAxes(subdivisionsAxes),
        m_subdivisionsCap(subdivisionsCap),
        m_subdivisionsHeight(subdivisionsHeight) {}

 private:
  void SetSubdivision(int& subdivision, int v);

  TMaterial m_material;
  int m_subdivisionsAxes;
  int m_subdivisionsCap;
  int m_subdivisionsHeight;
};

}  // namespace merovin
