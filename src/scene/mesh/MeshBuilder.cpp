/*
 * Provides the shared ground of the mesh builders: normals that stay usable for degenerate input,
 * rim points on an ellipse, and a collector that settles triangle winding. Callers add vertices
 * first, then refer to them by index in AddTriangle, which reads their positions to choose the
 * corner order. Take ends the sequence by moving the mesh out.
 */
#include "MeshBuilder.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace merovin {

TPoint3D Normalised(const TPoint3D& v, const TPoint3D& fallback) {
  // In double, the squares of float components neither overflow nor vanish, so very large and very
  // small vectors still normalise.
  const double x = v.X, y = v.Y, z = v.Z;
  const double length = std::sqrt(x * x + y * y + z * z);
  // Written as a negation so that a NaN length also takes the fallback.
  if (!(length > 0) || !std::isfinite(length)) {
    return fallback;
  }
  return {static_cast<float>(x / length), static_cast<float>(y / length),
          static_cast<float>(z / length)};
}

TPoint3D Bisector(const TPoint3D& a, const TPoint3D& b) {
  // Below this the rounding of a and b would decide the direction.
  constexpr float kCancelled = 1e-6f;
  const TPoint3D sum = a + b;
  return Length(sum) < kCancelled ? a : Normalised(sum, a);
}

std::uint32_t TMeshBuilder::AddVertex(const TPoint3D& position, const TPoint3D& normal) {
  m_mesh.Positions.push_back(position);
  m_mesh.Normals.push_back(normal);
  return static_cast<std::uint32_t>(m_mesh.Positions.size() - 1);
}

void TMeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c,
                               const TPoint3D& outward) {
  const TPoint3D& pa = m_mesh.Positions[a];
  // A triangle without area has a zero turn; it is still added, in the order given.
  const TPoint3D turn = Cross(m_mesh.Positions[b] - pa, m_mesh.Positions[c] - pa);
  // The convention wants the turn pointing into the solid.
  if (Dot(turn, outward) > 0) {
    std::swap(b, c);
  }
  m_mesh.Indices.insert(m_mesh.Indices.end(), {a, b, c});
}

// On an empty builder, 4 axes and 2 rings put the centre at 0, the inner ring at 1 to 4 and the
// outer at 5 to 8, with 4 + 8 = 12 triangles.
void TMeshBuilder::AddDisc(float y, float radiusX, float radiusZ, int axes, int rings,
                           const TPoint3D& normal) {
  const std::uint32_t centre = AddVertex({0, y, 0}, normal);
  std::uint32_t inner = 0;
  for (int ring = 1; ring <= rings; ++ring) {
    const float fraction = static_cast<float>(ring) / static_cast<float>(rings);
    // Taken from the current size, since the builder may already hold other vertices, such as a
    // mantle or side.
    const auto first = static_cast<std::uint32_t>(m_mesh.Positions.size());
    for (int k = 0; k < axes; ++k) {
      AddVertex(RimPoint(k, axes, radiusX * fraction, radiusZ * fraction, y), normal);
    }
    for (int k = 0; k < axes; ++k) {
      const std::uint32_t a = first + k, b = first + (k + 1) % axes;
      if (ring == 1) {
        AddTriangle(centre, a, b, normal);
      } else {
        const std::uint32_t innerA = inner + k, innerB = inner + (k + 1) % axes;
        AddTriangle(innerA, a, b, normal);
        AddTriangle(innerA, b, innerB, normal);
      }
    }
    inner = first;
  }
}

TMesh3D TMeshBuilder::Take() {
  return std::move(m_mesh);
}

TPoint3D RimPoint(int k, int axes, float radiusX, float radiusZ, float y) {
  // Step k = axes is a full turn but may miss step 0 by rounding, so meshes wrap their indices
  // rather than add that point. Doubling both k and axes allows half steps.
  const double angleRad = 2 * std::numbers::pi * k / axes;
  return {static_cast<float>(radiusX * std::cos(angleRad)), y,
          static_cast<float>(radiusZ * std::sin(angleRad))};
}

// The builders divide by all three counts, so they call this before anything else.
void CheckSubdivisions(int subdivisionsAxes, int subdivisionsCap, int subdivisionsHeight) {
  if (subdivisionsAxes < 3 || subdivisionsCap < 1 || subdivisionsHeight < 1) {
    throw std::invalid_argument(
        "mesh subdivisions need at least 3 axes, 1 cap ring and 1 height band, not " +
        std::to_string(subdivisionsAxes) + ", " + std::to_string(subdivisionsCap) + " and " +
        std::to_string(subdivisionsHeight));
  }
}

}  // namespace merovin
