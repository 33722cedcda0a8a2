/*
 * Checks the solid made from a flat outline: a front cap, a back cap and the walls, called the
 * shaft, between them. An outline is flattened into points, mapped into a box and extruded, which
 * moves the box's centre to the origin; a mapped point therefore appears in the meshes less half
 * the box's width and height. The arrow tests run that path on a curved, two-rimmed outline,
 * partly at several flatness values, while the later ones use squares and degenerate outlines
 * whose results can be worked out by hand. Shared helpers read direction and area from triangle
 * winding, with y pointing down and the front at -Z.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "ArrowOutline.h"
#include "CapTessellator.h"
#include "ExtrudedOutline.h"
#include "MeshChecks.h"

namespace merovin {
namespace {

// Centred on the origin, this box spans -2 to 2 in x and y and puts the caps at z = -0.05 and
// 0.05.
constexpr TOutlineBox kArrowBox{4, 4, 0.1f};

// Z is ignored, and the tolerance holds for x and y separately, not for the distance.
bool HasVertexNear(const TMesh3D& mesh, float x, float y, float tolerance) {
  return std::any_of(mesh.Positions.begin(), mesh.Positions.end(), [&](const TPoint3D& p) {
    return std::abs(p.X - x) <= tolerance && std::abs(p.Y - y) <= tolerance;
  });
}

// The outer side of a wall triangle, from the winding convention.
TPoint3D Outward(const TMesh3D& mesh, std::size_t triangle) {
  // The turn vector points into the solid, so it is negated, then scaled to unit length. A
  // triangle without area has no direction to give and would divide by zero here.
  const TPoint3D turn = Turn(mesh, triangle);
  return turn * (-1 / Length(turn));
}

// Positions and normals are compared exactly. An empty cap passes, since the loops then check
// nothing, so callers test coverage or counts separately. A failed ASSERT leaves this helper but
// not the test that called it.
void ExpectCaps(const TExtrudedMeshes& meshes, float depth) {
  for (std::size_t i = 0; i < meshes.Front.Positions.size(); ++i) {
    ASSERT_EQ(meshes.Front.Positions[i].Z, -depth / 2);
    ASSERT_EQ(meshes.Front.Normals[i], (TPoint3D{0, 0, -1}));
  }
  for (std::size_t i = 0; i < meshes.Back.Positions.size(); ++i) {
    ASSERT_EQ(meshes.Back.Positions[i].Z, depth / 2);
    ASSERT_EQ(meshes.Back.Normals[i], (TPoint3D{0, 0, 1}));
  }
  // Turned into the solid: +Z behind the front cap, -Z before the back cap.
  for (std::size_t t = 0; t < meshes.Front.TriangleCount(); ++t) {
    ASSERT_GT(Turn(meshes.Front, t).Z, 0) << "front triangle " << t;
  }
  for (std::size_t t = 0; t < meshes.Back.TriangleCount(); ++t) {
    ASSERT_LT(Turn(meshes.Back, t).Z, 0) << "back triangle " << t;
  }
}

// FlatPoints counts the flattened points of both rims together, repeated ones included.
struct TArrowCase {
  float Flatness;
  std::size_t FlatPoints;
  // Where the head's outer barb, path (245.9164, 86.0057), lands.
  float BarbX;
  // The stretch uses the bounds of the flattened points, so the barb moves with the flatness. At 1
  // the bounds are 5.1015 to 246.3591 in x, giving (245.9164 - 5.1015) / 241.2576 * 4 - 2 =
  // 1.9927. At 2 and 4 the barb is itself the rightmost point and lands on 2.
  float BarbY;
};

// GoogleTest finds this overload by argument type and uses it to name the case in failure
// messages.
void PrintTo(const TArrowCase& c, std::ostream* os) {
  *os << "Flatness " << c.Flatness;
}

class ArrowMeshTest : public testing::TestWithParam<TArrowCase> {
 protected:
  // GoogleTest sets the parameter before it constructs the fixture, so GetParam() can be used in
  // this initialiser.
  TExtrudedMeshes m_meshes =
      BuildPathMeshes(ArrowOutline(), kArrowBox, GetParam().Flatness, kAllExtrudedSides);
};

TEST_P(ArrowMeshTest, SidesAreSoundAndCapsFaceOutward) {
  ExpectUnitNormals(m_meshes.Front);
  ExpectUnitNormals(m_meshes.Back);
  ExpectUnitNormals(m_meshes.Shaft);
  ExpectCaps(m_meshes, kArrowBox.Depth);
  EXPECT_EQ(m_meshes.Front.TriangleCount(), m_meshes.Back.TriangleCount());
}

TEST_P(ArrowMeshTest, OutlineIsStretchedOntoTheWholeBoxUnmirrored) {
  float minX = 0, maxX = 0, minY = 0, maxY = 0;
  for (const TPoint3D& p : m_meshes.Front.Positions) {
    minX = std::min(minX, p.X);
    maxX = std::max(maxX, p.X);
    minY = std::min(minY, p.Y);
    maxY = std::max(maxY, p.Y);
  }
  EXPECT_EQ(minX, -2);
  EXPECT_EQ(maxX, 2);
  EXPECT_EQ(minY, -2);
  EXPECT_EQ(maxY, 2);
  // The extremes above would be the same for a mirrored outline. The barb lies off both axes, so
  // its position shows that neither axis was flipped.
  EXPECT_TRUE(HasVertexNear(m_meshes.Front, GetParam().BarbX, GetParam().BarbY, 1e-4f));
}

TEST_P(ArrowMeshTest, OnlyTheBandBetweenTheRimsIsFilled) {
  // The first two points lie in the hollow inside the inner rim, the next two in the thin band at
  // the left and top edges, and the last outside the box. Expecting exactly 1 in the band also
  // catches triangles lying over each other.
  EXPECT_EQ(CoverCount(m_meshes.Front, -1.6f, 0), 0);
  EXPECT_EQ(CoverCount(m_meshes.Front, 0, 0), 0);
  EXPECT_EQ(CoverCount(m_meshes.Front, -1.99f, 0), 1);
  EXPECT_EQ(CoverCount(m_meshes.Front, 0, -1.99f), 1);
  EXPECT_EQ(CoverCount(m_meshes.Front, -2.01f, 0), 0);
}

TEST_P(ArrowMeshTest, WallsJoinEveryDistinctPairAndFaceLeftOfTravel) {
  // Each contour repeats its start twice, and each of the 29 cubics repeats its first point.
  EXPECT_EQ(m_meshes.Shaft.TriangleCount(), 2 * (GetParam().FlatPoints - 2 * 2 - 29));

  // The edges as travelled, in the box.
  const TFlatOutline flat = FlattenOutline(ArrowOutline(), GetParam().Flatness);
  // Flattening and mapping are repeated here with the same flatness and box size, so that these
  // edges match the ones the walls were built from.
  const TBoxMapping toBox = StretchMapping(flat, kArrowBox.Width, kArrowBox.Height);
  std::vector<std::pair<TPoint2D, TPoint2D>> edges;
  for (const TFlatContour& contour : flat.Contours) {
    for (std::size_t i = 0; i + 1 < contour.Points.size(); ++i) {
      const TPoint2D a = toBox(contour.Points[i]), b = toBox(contour.Points[i + 1]);
      // Repeated points make no wall, and an edge of zero length would divide by zero in the
      // projection below.
      if (!(a == b)) {
        // The mapping yields 0 to 4, while the mesh is centred; subtracting half the box size, 2,
        // brings both into the same coordinates.
        edges.push_back({{a.X - 2, a.Y - 2}, {b.X - 2, b.Y - 2}});
      }
    }
  }
  for (std::size_t t = 0; t < m_meshes.Shaft.TriangleCount(); ++t) {
    // A wall triangle's centroid lies on its edge, a third of the way along.
    const TPoint3D centre = Centroid(m_meshes.Shaft, t);
    double nearest = 1e9;
    TPoint3D left;
    for (const auto& [a, b] : edges) {
      const double dx = b.X - a.X, dy = b.Y - a.Y;
      // The centroid's position projected onto the edge: 0 at a, 1 at b.
      const double along = ((centre.X - a.X) * dx + (centre.Y - a.Y) * dy) / (dx * dx + dy * dy);
      // A wall triangle has two corners above one end of its edge and one above the other, so its
      // centroid projects to 1/3 or 2/3. The window admits both and drops edges that merely pass
      // nearby.
      if (along < 0.3 || along > 0.7) {
        continue;
      }
      const double off = std::hypot(a.X + along * dx - centre.X, a.Y + along * dy - centre.Y);
      if (off < nearest) {
        nearest = off;
        const double length = std::hypot(dx, dy);
        // With y pointing down, left of travel is (dy, -dx): going right, (1, 0), gives (0, -1),
        // which is up on the screen.
        left = {static_cast<float>(dy / length), static_cast<float>(-dx / length), 0};
      }
    }
    ASSERT_LT(nearest, 1e-5) << "wall triangle " << t << " lies on no edge";
    EXPECT_GT(Dot(Outward(m_meshes.Shaft, t), left), 0.9999f) << "wall triangle " << t;
  }
}

// At Flatness 1, 627 - 4 - 29 = 594 distinct edges remain, hence 1188 wall triangles.
INSTANTIATE_TEST_SUITE_P(Flatness, ArrowMeshTest,
                         testing::Values(TArrowCase{1, 627, 1.9927f, -0.5535f},
                                         TArrowCase{2, 313, 2, -0.5535f},
                                         TArrowCase{4, 166, 2, -0.5552f}));

TEST(ArrowMeshTest, WallsFaceAwayFromTheBand) {
  // At Flatness 1 the flattened rims never cross; at 2 and 4 they do, near the head's inner barb
  // (and at 4 by the tail too), so there the even-odd band folds over.
  const TExtrudedMeshes meshes = BuildPathMeshes(ArrowOutline(), kArrowBox, 1, kAllExtrudedSides);
  constexpr float kStep = 1e-4f;  // far below the band's narrowest 0.016
  // Walls face left of travel, not away from the fill as such. Both rims pass only because they
  // run in opposite directions, each with the band on its right.
  for (std::size_t t = 0; t < meshes.Shaft.TriangleCount(); ++t) {
    const TPoint3D centre = Centroid(meshes.Shaft, t);
    const TPoint3D outward = Outward(meshes.Shaft, t);
    const TPoint3D outside = centre + outward * kStep, inside = centre + outward * -kStep;
    ASSERT_EQ(CoverCount(meshes.Front, outside.X, outside.Y), 0) << "wall triangle " << t;
    ASSERT_EQ(CoverCount(meshes.Front, inside.X, inside.Y), 1) << "wall triangle " << t;
  }
}

TEST(ArrowMeshTest, CapsCoverTheAreaBetweenTheRims) {
  // Flatness 1: the inner rim lies wholly inside the outer one, so the band's area is the
  // difference of the two polygons' areas (shoelace formula).
  const TFlatOutline flat = FlattenOutline(ArrowOutline(), 1);
  const TBoxMapping toBox = StretchMapping(flat, kArrowBox.Width, kArrowBox.Height);
  std::vector<double> areas;
  for (const TFlatContour& contour : flat.Contours) {
    double twice = 0;
    for (std::size_t i = 0; i + 1 < contour.Points.size(); ++i) {
      const TPoint2D a = toBox(contour.Points[i]), b = toBox(contour.Points[i + 1]);
      // The flattened contour ends on its starting point, so the closing edge is already among the
      // pairs and needs no extra term.
      twice += static_cast<double>(a.X) * b.Y - static_cast<double>(b.X) * a.Y;
    }
    areas.push_back(std::abs(twice) / 2);
  }
  const TExtrudedMeshes meshes = BuildPathMeshes(ArrowOutline(), kArrowBox, 1, kAllExtrudedSides);
  double covered = 0;
  for (std::size_t t = 0; t < meshes.Front.TriangleCount(); ++t) {
    covered += Turn(meshes.Front, t).Z / 2;
  }
  // The outer rim must be the first contour for this difference to be positive.
  EXPECT_NEAR(covered, areas[0] - areas[1], 1e-4);
}

// Worked through: (88.9792 - 5.1015) / 241.2576 * 4 - 2 = -0.6093 in x, and (217.7342 - 9.9753) /
// 210.2418 * 4 - 2 = 1.9527 in y.
TEST(ArrowMeshTest, TailStartLandsBelowTheCentreOnTheLeft) {
  const TExtrudedMeshes meshes = BuildPathMeshes(ArrowOutline(), kArrowBox, 1, kAllExtrudedSides);
  // Path (88.9792, 217.7342) in bounds 5.1015..246.3591 x 9.9753..220.2171: y downward stays +Y.
  EXPECT_TRUE(HasVertexNear(meshes.Front, -0.6093f, 1.9527f, 1e-4f));
}

// A square, traced one way or the other:
//
//   (0,0) ---> (4,0)        x right, y down: this way round the fill lies on the right
//     ^          |
//     |          v
//   (0,4) <--- (4,4)
TOutline2D Square(float left, float top, float size, bool clockwise) {
  std::vector<TPoint2D> corners{
      {left, top}, {left + size, top}, {left + size, top + size}, {left, top + size}};
  if (!clockwise) {
    // The first corner stays in place, so both directions start at the top left and only the order
    // of the other three changes.
    std::reverse(corners.begin() + 1, corners.end());
  }
  TOutline2D outline;
  outline.MoveTo(corners[0]);
  for (std::size_t i = 1; i < corners.size(); ++i) {
    outline.LineTo(corners[i]);
  }
  outline.Close();
  return outline;
}

// Copies segment ends alone, which is enough for straight lines; a curve would become its chord.
void Append(TOutline2D& to, const TOutline2D& from) {
  for (const TOutlineContour& contour : from.Contours()) {
    to.MoveTo(contour.Start);
    for (const TOutlineSegment& s : contour.Segments) {
      to.LineTo(s.End);
    }
    if (contour.Closed) {
      to.Close();
    }
  }
}

// Keeps outline coordinates, with the box's centre at the origin.
TExtrudedMeshes ExtrudeAsIs(const TOutline2D& outline, const TOutlineBox& box,
                            TExtrudedSides sides = kAllExtrudedSides) {
  // The box does not scale the outline here, so its size must match the outline's extent, starting
  // at (0, 0), for the result to be centred.
  return ExtrudeOutline(FlattenOutline(outline, 1), ScaleMapping(1), box, sides);
}

TEST(ExtrudedOutlineTest, WallsFaceLeftOfTravelWhicheverSideTheFillIs) {
  for (const bool clockwise : {true, false}) {
    const TExtrudedMeshes meshes = ExtrudeAsIs(Square(0, 0, 4, clockwise), {4, 4, 1});
    ExpectUnitNormals(meshes.Shaft);
    ASSERT_EQ(meshes.Shaft.TriangleCount(), 8u);
    for (std::size_t t = 0; t < meshes.Shaft.TriangleCount(); ++t) {
      // The square is centred on the origin, so a positive product means the wall faces away from
      // its middle.
      const float away = Dot(Outward(meshes.Shaft, t), Centroid(meshes.Shaft, t));
      EXPECT_EQ(away > 0, clockwise) << "triangle " << t;
    }
    // At each corner the two walls' normals add up to the diagonal.
    for (std::size_t i = 0; i < meshes.Shaft.Normals.size(); ++i) {
      const TPoint3D& n = meshes.Shaft.Normals[i];
      const TPoint3D& p = meshes.Shaft.Positions[i];
      // At the top left corner of the clockwise square, (0, -1) and (-1, 0) add up to (-1, -1), or
      // -0.7071 each at unit length. The position there is (-2, -2), so both products are
      // positive; the other direction flips the normals.
      EXPECT_NEAR(std::abs(n.X), std::sqrt(0.5f), 1e-6f);
      EXPECT_NEAR(std::abs(n.Y), std::sqrt(0.5f), 1e-6f);
      EXPECT_EQ(n.X * p.X > 0, clockwise) << "vertex " << i;
      EXPECT_EQ(n.Y * p.Y > 0, clockwise) << "vertex " << i;
    }
    // The caps fill the square in both directions, even when the walls face inward.
    EXPECT_EQ(CoverCount(meshes.Front, 1, 1), 1);
    EXPECT_EQ(CoverCount(meshes.Back, -1, 1.5f), 1);
  }
}

struct TNestingCase {
  bool OuterClockwise;
  bool MiddleClockwise;
  bool InnerClockwise;
};

void PrintTo(const TNestingCase& c, std::ostream* os) {
  const auto way = [](bool clockwise) { return clockwise ? "clockwise" : "anticlockwise"; };
  *os << way(c.OuterClockwise) << ", " << way(c.MiddleClockwise) << ", " << way(c.InnerClockwise);
}

class EvenOddTest : public testing::TestWithParam<TNestingCase> {};

// Three nested squares, 12, 8 and 4 wide:
//
//   +-----------+
//   | +-------+ |    band: filled
//   | | +---+ | |    between middle and inner: empty
//   | | | # | | |    inside the inner: filled again
//   | | +---+ | |
//   | +-------+ |
//   +-----------+
TEST_P(EvenOddTest, NestedContoursAlternateWhateverTheirDirections) {
  TOutline2D outline = Square(0, 0, 12, GetParam().OuterClockwise);
  Append(outline, Square(2, 2, 8, GetParam().MiddleClockwise));
  Append(outline, Square(4, 4, 4, GetParam().InnerClockwise));
  const TExtrudedMeshes meshes = ExtrudeAsIs(outline, {12, 12, 1});
  ExpectCaps(meshes, 1);
  // Outline (x, y) sits at (x - 6, y - 6).
  // Samples off the squares' diagonals, where the triangulation may have inner edges.
  EXPECT_EQ(CoverCount(meshes.Front, 1.2f - 6, 6.3f - 6), 1);
  // This point is inside two contours, an even number, so it stays empty; the samples before and
  // after it are inside one and three.
  EXPECT_EQ(CoverCount(meshes.Front, 3.1f - 6, 5.3f - 6), 0);
  EXPECT_EQ(CoverCount(meshes.Front, 5.3f - 6, 6.6f - 6), 1);
  EXPECT_EQ(CoverCount(meshes.Front, 13 - 6, 6.4f - 6), 0);
  // The caps cover 144 - 64 + 16.
  double area = 0;
  for (std::size_t t = 0; t < meshes.Front.TriangleCount(); ++t) {
    area += Turn(meshes.Front, t).Z / 2;
  }
  EXPECT_NEAR(area, 96, 1e-3);
}

// The directions matter: if windings were summed and any nonzero total filled, the first and last
// cases would fill the middle ring too, with totals of 2 and -2.
INSTANTIATE_TEST_SUITE_P(Directions, EvenOddTest,
                         testing::Values(TNestingCase{true, true, true},
                                         TNestingCase{true, false, true},
                                         TNestingCase{false, true, false},
                                         TNestingCase{false, false, true}));

// The squares span 0 to 6 and 3 to 9, so their edges cross at (6, 3) and (3, 6), which are corners
// of neither.
TEST(ExtrudedOutlineTest, OverlapOfTwoContoursStaysEmptyThroughAddedCrossings) {
  TOutline2D outline = Square(0, 0, 6, true);
  Append(outline, Square(3, 3, 6, false));
  const TExtrudedMeshes meshes = ExtrudeAsIs(outline, {9, 9, 1});
  ExpectCaps(meshes, 1);
  ExpectUnitNormals(meshes.Front);
  // Two crossings where the edges meet, beyond the eight corners.
  EXPECT_GT(meshes.Front.Positions.size(), 8u);
  // Samples off the diagonals, where the triangulation may have inner edges.
  EXPECT_EQ(CoverCount(meshes.Front, 1.2f - 4.5f, 0.7f - 4.5f), 1);
  EXPECT_EQ(CoverCount(meshes.Front, 4.4f - 4.5f, 4.9f - 4.5f), 0);
  EXPECT_EQ(CoverCount(meshes.Front, 8.1f - 4.5f, 7.3f - 4.5f), 1);
}

TEST(ExtrudedOutlineTest, RepeatedPointsMakeNoWall) {
  TOutline2D outline;
  outline.MoveTo({0, 0});
  outline.LineTo({0, 0});
  outline.LineTo({4, 0});
  outline.LineTo({4, 0});
  outline.LineTo({4, 4});
  outline.LineTo({0, 0});
  outline.Close();
  const TExtrudedMeshes meshes = ExtrudeAsIs(outline, {4, 4, 1});
  ExpectUnitNormals(meshes.Shaft);
  // Three distinct edges remain, with two triangles each. A wall for a repeated point would have
  // no direction to take a normal from.
  EXPECT_EQ(meshes.Shaft.TriangleCount(), 6u);
  for (std::size_t t = 0; t < meshes.Shaft.TriangleCount(); ++t) {
    EXPECT_GT(Length(Turn(meshes.Shaft, t)), 0) << "triangle " << t;
  }
  EXPECT_EQ(meshes.Front.TriangleCount(), 1u);
}

TEST(ExtrudedOutlineTest, OutlineWithoutHeightStretchesOntoTheBoxTop) {
  TOutline2D outline;
  outline.MoveTo({0, 5});
  outline.LineTo({10, 5});
  outline.LineTo({20, 5});
  outline.Close();
  // All points share y = 5, so the bounds have no height to divide by. The path also doubles back
  // at both ends, where neighbouring walls face opposite ways and their normals cancel, yet unit
  // normals are still required.
  const TExtrudedMeshes meshes = BuildPathMeshes(outline, {4, 4, 0.1f}, 1, kAllExtrudedSides);
  ExpectUnitNormals(meshes.Front);
  ExpectUnitNormals(meshes.Back);
  ExpectUnitNormals(meshes.Shaft);
  // Without this, an empty shaft would pass the loop below unchecked.
  ASSERT_FALSE(meshes.Shaft.Positions.empty());
  for (const TPoint3D& p : meshes.Shaft.Positions) {
    EXPECT_EQ(p.Y, -2);
    EXPECT_GE(p.X, -2);
    EXPECT_LE(p.X, 2);
  }
}

TEST(ExtrudedOutlineTest, StretchAndScaleMappings) {
  TFlatOutline flat;
  flat.Contours.push_back({{{10, 5}, {20, 25}, {15, 15}}, true});
  // The bounds start at (10, 5) and measure 10 by 20, so both factors are 0.4: (15, 15) becomes (5
  // * 0.4, 10 * 0.4) = (2, 4).
  const TBoxMapping stretch = StretchMapping(flat, 4, 8);
  EXPECT_EQ(stretch({10, 5}), (TPoint2D{0, 0}));
  EXPECT_EQ(stretch({20, 25}), (TPoint2D{4, 8}));
  EXPECT_EQ(stretch({15, 15}), (TPoint2D{2, 4}));
  // Scaling multiplies only; unlike stretching, it does not move the outline's corner to the
  // origin.
  EXPECT_EQ(ScaleMapping(0.5f)({200, 100}), (TPoint2D{100, 50}));
}

TEST(ExtrudedOutlineTest, SidesLeftOutStayEmpty) {
  const TOutline2D square = Square(0, 0, 4, true);
  const TExtrudedMeshes front = ExtrudeAsIs(square, {4, 4, 1}, {TExtrudedSide::esFront});
  EXPECT_EQ(front.Front.TriangleCount(), 2u);
  EXPECT_TRUE(front.Back.Positions.empty() && front.Back.Indices.empty());
  EXPECT_TRUE(front.Shaft.Positions.empty() && front.Shaft.Indices.empty());
  const TExtrudedMeshes walls =
      ExtrudeAsIs(square, {4, 4, 1}, {TExtrudedSide::esShaft, TExtrudedSide::esBack});
  EXPECT_TRUE(walls.Front.Positions.empty());
  EXPECT_EQ(walls.Back.TriangleCount(), 2u);
  EXPECT_EQ(walls.Shaft.TriangleCount(), 8u);
  // A default set holds no side, so sides have to be named to be built.
  EXPECT_FALSE(TExtrudedSides{}.Contains(TExtrudedSide::esFront));
}

TEST(CapTessellatorTest, FailureIsReportedNotSwallowed) {
  const float huge = std::numeric_limits<float>::infinity();
  try {
    // The infinite coordinate gives the tessellator a contour it cannot process.
    TessellateEvenOdd({{{0, 0}, {huge, 0}, {0, 1}}});
    FAIL() << "accepted";
  } catch (const std::runtime_error& error) {
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the rest of the message open.
    EXPECT_EQ(std::string(error.what()).rfind("cap tessellation failed: ", 0), 0u) << error.what();
  }
}

}  // namespace
}  // namespace merovin
