#pragma once

#include <cstdint>
#include <vector>

#include "Outline2D.h"

namespace merovin {

// Points is every contour point in order, then the crossings the tessellator added; Indices holds
// three per triangle, each turning from +X toward +Y (counter-clockwise with y up).
struct TCapTriangles {
  std::vector<TPoint2D> Points;
  std::vector<std::uint32_t> Indices;
};

// Triangles covering the points that lie inside an odd number of the contours, each contour closed
// implicitly; no triangle is flat. Throws std::runtime_error where the tessellator fails.
TCapTriangles TessellateEvenOdd(const std::vector<std::vector<TPoint2D>>& contours);

}  // namespace merovin
