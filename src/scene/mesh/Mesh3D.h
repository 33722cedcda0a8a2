#pragma once

#include <cstdint>
#include <vector>

#include "Math3D.h"

namespace merovin {

// Triangles in a shape's own space, with one unit normal per vertex.
//
// Winding: a front face runs clockwise on the y-down screen, that is (t2 - t1) x (t3 - t1) points
// away from the viewer, into the solid, opposite to the outward normal. Every builder follows this;
// the renderer maps it onto OpenGL in one place.
struct TMesh3D {
  std::vector<TPoint3D> Positions;
  std::vector<TPoint3D> Normals;
  std::vector<std::uint32_t> Indices;  // three per triangle

  std::size_t TriangleCount() const { return Indices.size() / 3; }
};

}  // namespace merovin
