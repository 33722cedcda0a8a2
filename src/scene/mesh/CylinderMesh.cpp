/*
 * Builds a cylinder from rings of side vertices and two discs. Each side face gets a flat normal,
 * neighbouring normals are blended at the rim, and each ring reuses those blends. Side indices are
 * computed as ring times axes, so the side has to be added before the caps, whose separate
 * vertices keep the edges hard.
 */
#include "CylinderMesh.h"

#include <vector>

#include "MeshBuilder.h"

namespace merovin {

TMesh3D BuildCylinder(float width, float height, float depth, int subdivisionsAxes,
                      int subdivisionsCap, int subdivisionsHeight) {
  CheckSubdivisions(subdivisionsAxes, subdivisionsCap, subdivisionsHeight);
  const int axes = subdivisionsAxes;
  const float radiusX = width / 2, radiusZ = depth / 2;
  TMeshBuilder builder;

  /* Side */
  std::vector<TPoint3D> faceNormals(axes);
  for (int k = 0; k < axes; ++k) {
    const TPoint3D a = RimPoint(k, axes, radiusX, radiusZ, 0);
    const TPoint3D b = RimPoint(k + 1, axes, radiusX, radiusZ, 0);
    // Direction through the middle of the face, used where the edge from a to b has no length, as
    // when both diameters are 0.
    const TPoint3D radial = RimPoint(2 * k + 1, 2 * axes, 1, 1, 0);
    // The edge turned a quarter outward: with 4 axes and radius 1, a = (1, 0) and b = (0, 1) in X
    // and Z give (1, 0, 1) before normalising.
    faceNormals[k] = Normalised({b.Z - a.Z, 0, a.X - b.X}, radial);
  }
  std::vector<TPoint3D> rimNormals(axes);
  for (int k = 0; k < axes; ++k) {
    rimNormals[k] = Bisector(faceNormals[(k + axes - 1) % axes], faceNormals[k]);
  }
  for (int level = 0; level <= subdivisionsHeight; ++level) {
    const float y =
        -height / 2 + height * static_cast<float>(level) / static_cast<float>(subdivisionsHeight);
    for (int k = 0; k < axes; ++k) {
      builder.AddVertex(RimPoint(k, axes, radiusX, radiusZ, y), rimNormals[k]);
    }
  }
  for (int band = 0; band < subdivisionsHeight; ++band) {
    const auto lower = static_cast<std::uint32_t>(band * axes);
    const auto upper = static_cast<std::uint32_t>(lower + axes);
    for (int k = 0; k < axes; ++k) {
      // The last face wraps to vertex 0 of the ring instead of needing a duplicate: with 12 axes,
      // 11 is followed by 0.
      const std::uint32_t next = (k + 1) % axes;
      builder.AddTriangle(lower + k, lower + next, upper + next, faceNormals[k]);
      builder.AddTriangle(lower + k, upper + next, upper + k, faceNormals[k]);
    }
  }

  /* Caps */
  builder.AddDisc(-height / 2, radiusX, radiusZ, axes, subdivisionsCap, {0, -1, 0});
  builder.AddDisc(height / 2, radiusX, radiusZ, axes, subdivisionsCap, {0, 1, 0});
  return builder.Take();
}

}  // namespace merovin
