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

// A closed tube along local Y from -Height/2 to +Height/2.
class TCylinder : public TRoundShape3D {
 public:
  TCylinder() : TRoundShape3D(12, 1, 1) {}

 protected:
  std::vector<TSurface> BuildSurfaces() const override;
};

// A cone with its apex at (0, -Height/2, 0) and its base facing +Y at +Height/2.
class TCone : public TRoundShape3D {
 public:
  TCone() : TRoundShape3D(12, 1, 1) {}

 protected:
  std::vector<TSurface> BuildSurfaces() const override;
};

}  // namespace merovin
