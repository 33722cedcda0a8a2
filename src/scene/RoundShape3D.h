/*
 * Gives round shapes one material and three subdivision counts, and leaves the mesh itself to a
 * builder function passed to the constructor. A subdivision setter reports a geometry change,
 * after which the next use of the surfaces calls the builder again with the size and counts of
 * that moment.
 */
#pragma once

#include "Mesh3D.h"
#include "Shape3D.h"

namespace merovin {

// Builds a round shape's mesh from its sizes and subdivisions.
using TRoundMeshBuilder = TMesh3D (*)(float width, float height, float depth, int subdivisionsAxes,
                                      int subdivisionsCap, int subdivisionsHeight);

// A shape built around local Y from rim points, Width along X and Depth along Z.
class TRoundShape3D : public TShape3D {
 public:
  TMaterial& Material() { return m_material; }
  const TMaterial& Material() const { return m_material; }
  int SubdivisionsAxes() const { return m_subdivisionsAxes; }
  void SetSubdivisionsAxes(int v) { SetProperty(m_subdivisionsAxes, v, TAffects::Geometry); }
  int SubdivisionsCap() const { return m_subdivisionsCap; }
  void SetSubdivisionsCap(int v) { SetProperty(m_subdivisionsCap, v, TAffects::Geometry); }
  int SubdivisionsHeight() const { return m_subdivisionsHeight; }
  void SetSubdivisionsHeight(int v) { SetProperty(m_subdivisionsHeight, v, TAffects::Geometry); }

 protected:
  TRoundShape3D(TRoundMeshBuilder build, int subdivisionsAxes, int subdivisionsCap,
                int subdivisionsHeight)
      : m_build(build),
        m_subdivisionsAxes(subdivisionsAxes),
        m_subdivisionsCap(subdivisionsCap),
        m_subdivisionsHeight(subdivisionsHeight) {}

 private:
  std::vector<TSurface> BuildSurfaces() const final {
    // The surface points at m_material instead of copying it, so a material change needs a redraw
    // but no new mesh. The pointer is good only while the shape lives; Record copies the settings
    // for the picture.
    return {{m_build(Width(), Height(), Depth(), m_subdivisionsAxes, m_subdivisionsCap,
                     m_subdivisionsHeight),
             &m_material}};
  }

  TRoundMeshBuilder m_build;
  TMaterial m_material{MaterialChangeHandler()};
  int m_subdivisionsAxes;
  int m_subdivisionsCap;
  int m_subdivisionsHeight;
};

}  // namespace merovin
