#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>

#include "Mesh3D.h"

namespace merovin {

inline TPoint3D Corner(const TMesh3D& mesh, std::size_t triangle, int corner) {
  return mesh.Positions[mesh.Indices[3 * triangle + corner]];
}

// (t2 - t1) x (t3 - t1): by the winding convention it points into the solid.
inline TPoint3D Turn(const TMesh3D& mesh, std::size_t triangle) {
  const TPoint3D t1 = Corner(mesh, triangle, 0);
  return Cross(Corner(mesh, triangle, 1) - t1, Corner(mesh, triangle, 2) - t1);
}

inline TPoint3D Centroid(const TMesh3D& mesh, std::size_t triangle) {
  return (Corner(mesh, triangle, 0) + Corner(mesh, triangle, 1) + Corner(mesh, triangle, 2)) *
         (1.0f / 3);
}

inline void ExpectUnitNormals(const TMesh3D& mesh) {
  ASSERT_EQ(mesh.Normals.size(), mesh.Positions.size());
  for (std::size_t i = 0; i < mesh.Normals.size(); ++i) {
    const TPoint3D& n = mesh.Normals[i];
    ASSERT_FALSE(std::isnan(n.X) || std::isnan(n.Y) || std::isnan(n.Z)) << "normal " << i;
    // Normalised in double, then rounded to 32 bits per component.
    ASSERT_NEAR(Length(n), 1.0f, 1e-6f) << "normal " << i;
  }
  for (const TPoint3D& p : mesh.Positions) {
    ASSERT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y) && std::isfinite(p.Z));
  }
  for (const std::uint32_t index : mesh.Indices) {
    ASSERT_LT(index, mesh.Positions.size());
  }
  ASSERT_EQ(mesh.Indices.size() % 3, 0u);
}

// Every triangle of a convex solid turns toward an inner point.
inline void ExpectWoundInward(const TMesh3D& mesh, const TPoint3D& inner) {
  for (std::size_t t = 0; t < mesh.TriangleCount(); ++t) {
    EXPECT_LT(Dot(Turn(mesh, t), Centroid(mesh, t) - inner), 0) << "triangle " << t;
  }
}

// How many triangles of a flat mesh hold (x, y) in their projection on the XY plane.
inline int CoverCount(const TMesh3D& mesh, float x, float y) {
  int count = 0;
  for (std::size_t t = 0; t < mesh.TriangleCount(); ++t) {
    const TPoint3D a = Corner(mesh, t, 0), b = Corner(mesh, t, 1), c = Corner(mesh, t, 2);
    const auto side = [x, y](const TPoint3D& p, const TPoint3D& q) {
      return (static_cast<double>(q.X) - p.X) * (static_cast<double>(y) - p.Y) -
             (static_cast<double>(q.Y) - p.Y) * (static_cast<double>(x) - p.X);
    };
    const double s1 = side(a, b), s2 = side(b, c), s3 = side(c, a);
    if ((s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0)) {
      ++count;
    }
  }
  return count;
}

}  // namespace merovin
