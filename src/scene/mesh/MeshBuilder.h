#pragma once

#include <cstdint>

#include "Mesh3D.h"

namespace merovin {

// v / |v|, or the fallback where v is zero or not finite.
TPoint3D Normalised(const TPoint3D& v, const TPoint3D& fallback);

// The unit direction of a + b for unit a and b, or a where they all but cancel.
TPoint3D Bisector(const TPoint3D& a, const TPoint3D& b);

// Collects vertices and triangles, each triangle wound by the convention of TMesh3D.
class TMeshBuilder {
 public:
  std::uint32_t AddVertex(const TPoint3D& position, const TPoint3D& normal);

  // Orders the corners so that the triangle's outer side faces `outward`.
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, const TPoint3D& outward);

  // A flat elliptic disc at height y with the given unit normal (+Y or -Y): `rings` concentric
  // rings at k/rings of the rim, the innermost a fan from the centre. Rim angles as RimPoint.
  void AddDisc(float y, float radiusX, float radiusZ, int axes, int rings, const TPoint3D& normal);

  TMesh3D Take();

 private:
  TMesh3D m_mesh;
};

// The rim point k of `axes`, at k * 360 / axes degrees from +X toward +Z.
TPoint3D RimPoint(int k, int axes, float radiusX, float radiusZ, float y);

// Throws std::invalid_argument unless axes >= 3, cap >= 1 and height >= 1.
void CheckSubdivisions(int subdivisionsAxes, int subdivisionsCap, int subdivisionsHeight);

}  // namespace merovin
