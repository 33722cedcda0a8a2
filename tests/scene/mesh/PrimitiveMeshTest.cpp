#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "ConeMesh.h"
#include "CylinderMesh.h"
#include "MeshChecks.h"

namespace merovin {
namespace {

constexpr float kHalfRoot3 = std::numbers::sqrt3_v<float> / 2;
// Sines and cosines of the rim angles are rounded to 32 bits.
constexpr float kTolerance = 1e-6f;

void ExpectPoint(const TPoint3D& actual, const TPoint3D& expected, const char* what, int index) {
  EXPECT_NEAR(actual.X, expected.X, kTolerance) << what << " " << index;
  EXPECT_NEAR(actual.Y, expected.Y, kTolerance) << what << " " << index;
  EXPECT_NEAR(actual.Z, expected.Z, kTolerance) << what << " " << index;
}

void ExpectVertices(const TMesh3D& mesh, const std::vector<TPoint3D>& positions,
                    const std::vector<TPoint3D>& normals) {
  ASSERT_EQ(mesh.Positions.size(), positions.size());
  for (std::size_t i = 0; i < positions.size(); ++i) {
    ExpectPoint(mesh.Positions[i], positions[i], "position", static_cast<int>(i));
    ExpectPoint(mesh.Normals[i], normals[i], "normal", static_cast<int>(i));
  }
}

TEST(ConeMeshTest, ThreeSidedPyramidOfTheHeads) {
  // Base at y = +1, seen from +Y, x right and z down the page; apex vertices 0, 1, 2 at
  // (0, -1, 0), one per face:
  //
  //     5 (-0.5, z = -sqrt3/2)
  //     | `.
  //     |  6 `3 (1, z = 0)        centre 6 at x = 0
  //     | .'
  //     4 (-0.5, z = sqrt3/2)
  const TMesh3D cone = BuildCone(2, 2, 2, 3, 1, 1);

  // Face k leans out toward 60 + 120k degrees; its plane rises 2 over the inner radius 0.5.
  const float face = 1 / std::sqrt(4.25f);
  const TPoint3D face0{1 * face, -0.5f * face, std::numbers::sqrt3_v<float> * face};
  const TPoint3D face1{-2 * face, -0.5f * face, 0};
  const TPoint3D face2{1 * face, -0.5f * face, -std::numbers::sqrt3_v<float> * face};
  // At a rim corner the two faces' normals added: (2, -1, 0) turned to the corner, over sqrt 5.
  const float rim = 1 / std::sqrt(5.0f);
  const TPoint3D up{0, 1, 0};
  ExpectVertices(cone,
                 {{0, -1, 0},
                  {0, -1, 0},
                  {0, -1, 0},
                  {1, 1, 0},
                  {-0.5f, 1, kHalfRoot3},
                  {-0.5f, 1, -kHalfRoot3},
                  {0, 1, 0},
                  {1, 1, 0},
                  {-0.5f, 1, kHalfRoot3},
                  {-0.5f, 1, -kHalfRoot3}},
                 {face0, face1, face2, TPoint3D{2 * rim, -rim, 0},
                  TPoint3D{-rim, -rim, std::numbers::sqrt3_v<float> * rim},
                  TPoint3D{-rim, -rim, -std::numbers::sqrt3_v<float> * rim}, up, up, up, up});
  ASSERT_EQ(cone.TriangleCount(), 6u);
  // Each mantle face joins its own apex vertex to its two rim corners.
  const std::vector<std::vector<std::uint32_t>> mantle{{0, 3, 4}, {1, 4, 5}, {2, 5, 3}};
  for (std::size_t t = 0; t < 3; ++t) {
    std::vector<std::uint32_t> corners(cone.Indices.begin() + 3 * t,
                                       cone.Indices.begin() + 3 * t + 3);
    std::sort(corners.begin(), corners.end());
    std::vector<std::uint32_t> expected = mantle[t];
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(corners, expected) << "mantle face " << t;
  }
}

TEST(CylinderMeshTest, SmallestPrism) {
  const TMesh3D cylinder = BuildCylinder(2, 2, 2, 3, 1, 1);
  // With three faces the two face normals at a rim corner add up to the corner's own direction.
  const TPoint3D c0{1, 0, 0}, c1{-0.5f, 0, kHalfRoot3}, c2{-0.5f, 0, -kHalfRoot3};
  const TPoint3D down{0, -1, 0}, up{0, 1, 0};
  ExpectVertices(cylinder,
                 {{1, -1, 0},
                  {-0.5f, -1, kHalfRoot3},
                  {-0.5f, -1, -kHalfRoot3},
                  {1, 1, 0},
                  {-0.5f, 1, kHalfRoot3},
                  {-0.5f, 1, -kHalfRoot3},
                  {0, -1, 0},
                  {1, -1, 0},
                  {-0.5f, -1, kHalfRoot3},
                  {-0.5f, -1, -kHalfRoot3},
                  {0, 1, 0},
                  {1, 1, 0},
                  {-0.5f, 1, kHalfRoot3},
                  {-0.5f, 1, -kHalfRoot3}},
                 {c0, c1, c2, c0, c1, c2, down, down, down, down, up, up, up, up});
  EXPECT_EQ(cylinder.TriangleCount(), 6u + 3u + 3u);
}

struct TSubdivisionCase {
  int Axes;
  int Cap;
  int Height;
};

void PrintTo(const TSubdivisionCase& c, std::ostream* os) {
  *os << c.Axes << " axes, " << c.Cap << " cap rings, " << c.Height << " height bands";
}

class PrimitiveSubdivisionTest : public testing::TestWithParam<TSubdivisionCase> {};

TEST_P(PrimitiveSubdivisionTest, CylinderIsClosedConvexAndSpansItsBox) {
  const auto [axes, cap, height] = GetParam();
  const TMesh3D cylinder = BuildCylinder(0.5f, 14, 0.8f, axes, cap, height);
  ExpectUnitNormals(cylinder);
  ExpectWoundInward(cylinder, {0, 0, 0});
  // Each cap: a fan, then two triangles per axis and further ring; the side two per axis and band.
  EXPECT_EQ(cylinder.TriangleCount(),
            static_cast<std::size_t>(2 * axes * height + 2 * axes * (2 * cap - 1)));
  float minY = 0, maxY = 0, maxRim = 0;
  for (const TPoint3D& p : cylinder.Positions) {
    minY = std::min(minY, p.Y);
    maxY = std::max(maxY, p.Y);
    const float rim = std::hypot(p.X / 0.25f, p.Z / 0.4f);
    EXPECT_LE(rim, 1 + kTolerance);
    maxRim = std::max(maxRim, rim);
  }
  EXPECT_FLOAT_EQ(minY, -7);
  EXPECT_FLOAT_EQ(maxY, 7);
  EXPECT_NEAR(maxRim, 1, kTolerance);
}

TEST_P(PrimitiveSubdivisionTest, ConeIsClosedConvexWithApexBelowBase) {
  const auto [axes, cap, height] = GetParam();
  const TMesh3D cone = BuildCone(2, 2, 1.5f, axes, cap, height);
  ExpectUnitNormals(cone);
  // On the axis between apex and base, so inside for every number of axes.
  ExpectWoundInward(cone, {0, 0.5f, 0});
  EXPECT_EQ(cone.TriangleCount(),
            static_cast<std::size_t>(axes * (2 * height - 1) + axes * (2 * cap - 1)));
  for (std::size_t i = 0; i < cone.Positions.size(); ++i) {
    const TPoint3D& p = cone.Positions[i];
    // The mantle narrows linearly from the rim at +1 to the apex at -1.
    EXPECT_LE(std::hypot(p.X / 1.0f, p.Z / 0.75f), (p.Y + 1) / 2 + kTolerance) << i;
    if (p.Y < 1) {
      EXPECT_LT(cone.Normals[i].Y, 0) << "mantle normals look down toward the apex, vertex " << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Subdivisions, PrimitiveSubdivisionTest,
                         testing::Values(TSubdivisionCase{3, 1, 1}, TSubdivisionCase{12, 2, 1},
                                         TSubdivisionCase{5, 3, 4}, TSubdivisionCase{16, 1, 2}));

TEST(CylinderMeshTest, StoredShaftHasRingAtHalfRadiusInEachCap) {
  const TMesh3D shaft = BuildCylinder(0.5f, 14, 0.5f, kCylinderDefaultSubdivisionsAxes, 2,
                                      kCylinderDefaultSubdivisionsHeight);
  int half = 0, full = 0, centre = 0;
  for (std::size_t i = 0; i < shaft.Positions.size(); ++i) {
    if (std::abs(shaft.Normals[i].Y) != 1) {
      continue;
    }
    const float radius = std::hypot(shaft.Positions[i].X, shaft.Positions[i].Z);
    if (std::abs(radius - 0.125f) < kTolerance) {
      ++half;
    }
    if (std::abs(radius - 0.25f) < kTolerance) {
      ++full;
    }
    if (radius == 0) {
      ++centre;
    }
  }
  EXPECT_EQ(centre, 2);
  EXPECT_EQ(half, 24);
  EXPECT_EQ(full, 24);
}

TEST(CylinderMeshTest, SideNormalsOfTheTwelveSidedTubeAreRadial) {
  const TMesh3D shaft = BuildCylinder(0.5f, 14, 0.5f, 12, 2, 1);
  for (std::size_t i = 0; i < 24; ++i) {
    const TPoint3D& p = shaft.Positions[i];
    const TPoint3D radial{p.X / 0.25f, 0, p.Z / 0.25f};
    ExpectPoint(shaft.Normals[i], radial, "side normal", static_cast<int>(i));
  }
}

TEST(PrimitiveMeshTest, RejectsTooFewSubdivisions) {
  EXPECT_THROW(BuildCylinder(1, 1, 1, 2, 1, 1), std::invalid_argument);
  EXPECT_THROW(BuildCylinder(1, 1, 1, 3, 0, 1), std::invalid_argument);
  EXPECT_THROW(BuildCone(1, 1, 1, 3, 1, 0), std::invalid_argument);
}

TEST(PrimitiveMeshTest, FlatOrThinShapesKeepUnitNormals) {
  for (const TMesh3D& mesh : {BuildCylinder(0, 1, 0, 6, 2, 2), BuildCone(1, 0, 1, 4, 1, 2),
                              BuildCone(0, 1, 0, 4, 2, 1), BuildCylinder(1, 0, 1, 5, 1, 1)}) {
    ExpectUnitNormals(mesh);
  }
}

}  // namespace
}  // namespace merovin
