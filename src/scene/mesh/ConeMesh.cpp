/*
 * Builds a cone as a mantle that widens level by level from the apex, plus a disc for the base.
 * Face normals are worked out first, because the vertices of each level blend those of two
 * neighbouring faces. Mantle indices are computed rather than taken from AddVertex, so the mantle
 * must enter the builder before the base. The disc brings its own vertices, which keeps the rim a
 * hard edge.
 */
#include "ConeMesh.h"

#include <vector>

#include "MeshBuilder.h"

namespace merovin {

TMesh3D BuildCone(float width, float height, float depth, int subdivisionsAxes, int subdivisionsCap,
                  int subdivisionsHeight) {
  CheckSubdivisions(subdivisionsAxes, subdivisionsCap, subdivisionsHeight);
  const int axes = subdivisionsAxes;
  const float radiusX = width / 2, radiusZ = depth / 2;
  const TPoint3D apex{0, -height / 2, 0};
  const TPoint3D baseCentre{0, height / 2, 0};
  TMeshBuilder builder;

  /* Mantle */
  std::vector<TPoint3D> faceNormals(axes);
  for (int k = 0; k < axes; ++k) {
    const TPoint3D a = RimPoint(k, axes, radiusX, radiusZ, baseCentre.Y);
    const TPoint3D b = RimPoint(k + 1, axes, radiusX, radiusZ, baseCentre.Y);
    TPoint3D normal = Cross(b - apex, a - apex);
    // With the apex below the base every mantle face looks down and out, also when flat.
    if (normal.Y > 0) {
      normal = normal * -1;
    }
    // The fallback, for a face without area, points through the middle of the face: with 4 axes
    // and k = 0 it is step 1 of 8, or 45 degrees.
    faceNormals[k] =
        Normalised(normal, Normalised(RimPoint(2 * k + 1, 2 * axes, 1, 1, -height), {0, -1, 0}));
  }
  // One apex vertex per face takes indices 0 to axes - 1, so level n starts at n * axes.
  for (int k = 0; k < axes; ++k) {
    builder.AddVertex(apex, faceNormals[k]);
  }
  for (int level = 1; level <= subdivisionsHeight; ++level) {
    const float fraction = static_cast<float>(level) / static_cast<float>(subdivisionsHeight);
    const float y = apex.Y + height * fraction;
    for (int k = 0; k < axes; ++k) {
      // Rim point k lies between faces k - 1 and k; adding axes keeps the index from going
      // negative at k = 0.
      builder.AddVertex(RimPoint(k, axes, radiusX * fraction, radiusZ * fraction, y),
                        Bisector(faceNormals[(k + axes - 1) % axes], faceNormals[k]));
    }
  }
  for (int band = 0; band < subdivisionsHeight; ++band) {
    const auto upper = static_cast<std::uint32_t>((band + 1) * axes);
    const auto lower = static_cast<std::uint32_t>(band * axes);
    for (int k = 0; k < axes; ++k) {
      const std::uint32_t next = (k + 1) % axes;
      // At the apex the lower edge has no length, so one triangle per face is enough.
      if (band == 0) {
        builder.AddTriangle(k, upper + k, upper + next, faceNormals[k]);
      } else {
        builder.AddTriangle(lower + k, upper + k, upper + next, faceNormals[k]);
        builder.AddTriangle(lower + k, upper + next, lower + next, faceNormals[k]);
      }
    }
  }

  /* Base */
  builder.AddDisc(baseCentre.Y, radiusX, radiusZ, axes, subdivisionsCap, {0, 1, 0});
  return builder.Take();
}

}  // namespace merovin
