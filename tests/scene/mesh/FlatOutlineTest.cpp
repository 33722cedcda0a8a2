/*
 * Checks how an outline of moves, lines, cubics and closes is turned into polylines, and how
 * densely its cubics are sampled. The expected numbers follow one chain: FlatteningTolerance takes
 * Flatness percent of the smaller side of the control points' box, with a floor of 0.05, and each
 * cubic then gets about |P3 - P1| / step points. The arrow tests pin that chain on a real shape,
 * while the small hand-made outlines isolate its rounding, its limits and the handling of open and
 * closed contours.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "ArrowOutline.h"
#include "FlatOutline.h"

namespace merovin {
namespace {

// The arrow's control points span 251.3995 x 212.4108 path units.
constexpr double kArrowStep = 2.124108;

// Expected figures for the arrow at one Flatness. The extents are those of the flattened points,
// not of the control points, so they shift with the sampling: going from Flatness 1 to 2 moves
// MaxX from 246.3591 to 245.9164.
struct TArrowFlatCase {
  float Flatness;
  std::size_t Points;
  double MinX, MaxX, MinY, MaxY;
};

void PrintTo(const TArrowFlatCase& c, std::ostream* os) {
  *os << "Flatness " << c.Flatness;
}

class ArrowFlatteningTest : public testing::TestWithParam<TArrowFlatCase> {};

TEST_P(ArrowFlatteningTest, CountsAndExtents) {
  const TArrowFlatCase& c = GetParam();
  const TOutline2D arrow = ArrowOutline();
  EXPECT_NEAR(FlatteningTolerance(arrow, c.Flatness), c.Flatness * kArrowStep, 1e-5);
  const TFlatOutline flat = FlattenOutline(arrow, c.Flatness);
  ASSERT_EQ(flat.Contours.size(), 2u);
  EXPECT_EQ(flat.PointCount(), c.Points);
  const TBounds2D bounds = flat.Bounds();
  // The figures are given to 4 decimals.
  EXPECT_NEAR(bounds.MinX, c.MinX, 5e-5);
  EXPECT_NEAR(bounds.MaxX, c.MaxX, 5e-5);
  EXPECT_NEAR(bounds.MinY, c.MinY, 5e-5);
  EXPECT_NEAR(bounds.MaxY, c.MaxY, 5e-5);
}

INSTANTIATE_TEST_SUITE_P(Flatness, ArrowFlatteningTest,
                         testing::Values(TArrowFlatCase{1, 627, 5.1015, 246.3591, 9.9753, 220.2171},
                                         TArrowFlatCase{2, 313, 5.0986, 245.9164, 9.9743, 220.2171},
                                         TArrowFlatCase{4, 166, 5.2031, 245.9164, 10.1206,
                                                        220.2171}));

TEST(FlatOutlineTest, ContoursStartAtTheirMoveAndEndWithItsRepeat) {
  const TFlatOutline flat = FlattenOutline(ArrowOutline(), 2);
  const std::vector<TPoint2D> starts{{88.9792f, 217.7342f}, {122.7143f, 203.7193f}};
  for (std::size_t c = 0; c < 2; ++c) {
    const std::vector<TPoint2D>& points = flat.Contours[c].Points;
    EXPECT_TRUE(flat.Contours[c].Closed);
    EXPECT_EQ(points[0], starts[c]);
    // The start appears twice at each end of a closed contour. The move stores it and the first
    // cubic's sample at u = 0 stores it again; the last cubic's sample at u = 1 lands on it, and
    // the close appends it once more. Point counts include these repeats.
    EXPECT_EQ(points[1], starts[c]) << "the first cubic repeats its start";
    EXPECT_EQ(points.back(), starts[c]);
    EXPECT_EQ(points[points.size() - 2], starts[c]) << "the last cubic ends at the start";
  }
}

TEST(FlatOutlineTest, CubicSamplesSitAtEvenParameterSteps) {
  // A cubic whose controls lie at thirds runs along x = 3u. |P3 - P1| = 2 over the 0.05 floor
  // makes 40 points.
  TOutline2D outline;
  outline.MoveTo({0, 0});
  outline.CubicTo({1, 0}, {2, 0}, {3, 0});
  const TFlatOutline flat = FlattenOutline(outline, 1);
  const std::vector<TPoint2D>& points = flat.Contours[0].Points;
  ASSERT_EQ(points.size(), 1u + 40u);
  for (std::size_t k = 0; k < 40; ++k) {
    // Both ends of the cubic are sampled, so 40 points make 39 steps and u = k / 39. For example,
    // k = 13 gives x = 1 and k = 39 gives x = 3.
    EXPECT_NEAR(points[1 + k].X, 3.0 * static_cast<double>(k) / 39, 1e-6) << k;
    EXPECT_EQ(points[1 + k].Y, 0);
  }
}

TEST(FlatOutlineTest, LinesStaySingleEdgesAndOpenContoursDoNotClose) {
  TOutline2D outline;
  outline.MoveTo({0, 0});
  outline.LineTo({10, 0});
  outline.LineTo({10, 10});
  // A move without a preceding close ends the first contour and leaves it open, so no repeat of
  // {0, 0} is expected there. The closed second contour gets {20, 20} appended, which makes its
  // closing edge explicit.
  outline.MoveTo({20, 20});
  outline.LineTo({30, 20});
  outline.Close();
  const TFlatOutline flat = FlattenOutline(outline, 1);
  ASSERT_EQ(flat.Contours.size(), 2u);
  EXPECT_EQ(flat.Contours[0].Points, (std::vector<TPoint2D>{{0, 0}, {10, 0}, {10, 10}}));
  EXPECT_FALSE(flat.Contours[0].Closed);
  EXPECT_EQ(flat.Contours[1].Points, (std::vector<TPoint2D>{{20, 20}, {30, 20}, {20, 20}}));
}

TEST(Outline2DTest, SegmentAfterCloseStartsAtTheClosedContoursStart) {
  TOutline2D outline;
  // With no move and no closed contour before it, a segment has no start point, hence the throw.
  EXPECT_THROW(outline.LineTo({1, 1}), std::logic_error);
  outline.MoveTo({2, 3});
  outline.LineTo({5, 3});
  outline.Close();
  // No move follows the close, so this cubic opens a second contour by itself, at {2, 3} rather
  // than at the last drawn point {5, 3}. The new contour stays open until it gets its own close.
  outline.CubicTo({6, 6}, {7, 7}, {8, 8});
  ASSERT_EQ(outline.Contours().size(), 2u);
  EXPECT_EQ(outline.Contours()[1].Start, (TPoint2D{2, 3}));
  EXPECT_FALSE(outline.Contours()[1].Closed);
  const TBounds2D bounds = ControlBounds(outline);
  EXPECT_EQ(bounds.MinX, 2);
  EXPECT_EQ(bounds.MinY, 3);
  EXPECT_EQ(bounds.MaxX, 8);
  EXPECT_EQ(bounds.MaxY, 8);
}

struct TCountCase {
  float EndX;
  std::size_t Points;
};

void PrintTo(const TCountCase& c, std::ostream* os) {
  *os << "end x " << c.EndX;
}

class CubicCountTest : public testing::TestWithParam<TCountCase> {};

// The second control point makes the box 100 x 100 whatever EndX, so the step is exactly 1, and
// with P1 at the origin |P3 - P1| = |EndX|.
TEST_P(CubicCountTest, RoundsToNearestWithHalvesToEvenAndAtLeastTwo) {
  TOutline2D outline;
  outline.MoveTo({-1, 0});
  outline.CubicTo({0, 0}, {99, 100}, {GetParam().EndX, 0});
  // The halves in the table are ties only if the step is exactly 1, hence the exact comparison.
  // The step follows the smaller side of the box, so an EndX of -10, which widens the box to 109,
  // still leaves it at 1.
  ASSERT_EQ(FlatteningTolerance(outline, 1), 1);
  // The added 1 is the point stored by the move.
  EXPECT_EQ(FlattenOutline(outline, 1).PointCount(), 1 + GetParam().Points);
}

INSTANTIATE_TEST_SUITE_P(Lengths, CubicCountTest,
                         testing::Values(TCountCase{0.25f, 2}, TCountCase{1.5f, 2},
                                         TCountCase{2.5f, 2}, TCountCase{2.75f, 3},
                                         TCountCase{3.5f, 4}, TCountCase{4.5f, 4},
                                         TCountCase{5.5f, 6}, TCountCase{10, 10},
                                         TCountCase{-10, 10}));

TEST(FlatOutlineTest, CountFollowsTheEndsDistanceFromTheFirstControlNotFromTheStart) {
  TOutline2D outline;
  outline.MoveTo({0, 0});
  outline.CubicTo({50, 0}, {100, 100}, {60, 0});
  // Step 1 from the 100 x 100 box; |P3 - P1| = 10 where |P3 - P0| = 60.
  EXPECT_EQ(FlattenOutline(outline, 1).PointCount(), 1u + 10u);
}

TEST(CubicPointCountTest, Table) {
  EXPECT_EQ(CubicPointCount(0, 1), 2);
  EXPECT_EQ(CubicPointCount(2.5, 1), 2);
  EXPECT_EQ(CubicPointCount(3.5, 1), 4);
  EXPECT_EQ(CubicPointCount(6.5, 1), 6);
  // The length has to stay in double precision: as a float, 6.5000001 would become 6.5, and the
  // tie would round to 6.
  EXPECT_EQ(CubicPointCount(6.5000001, 1), 7);
  // This quotient overflows even a double, so the count must be capped before it is converted to
  // int.
  EXPECT_EQ(CubicPointCount(1e300, 1e-300), std::numeric_limits<int>::max());
}

TEST(FlatteningToleranceTest, SmallOutlinesStepAtLeastFiveHundredths) {
  TOutline2D outline;
  outline.MoveTo({0, 0});
  outline.CubicTo({0, 0}, {1, 1}, {1, 0});
  // 1 x 1 would give 0.01.
  EXPECT_DOUBLE_EQ(FlatteningTolerance(outline, 1), 0.05);
  // |P3 - P1| is 1, and 1 / 0.05 gives 20 samples after the move's point.
  EXPECT_EQ(FlattenOutline(outline, 1).PointCount(), 1u + 20u);
}

TEST(FlatteningToleranceTest, AnEmptyExtentCountsAsOneThousandth) {
  TOutline2D flatLine;
  flatLine.MoveTo({0, 5});
  flatLine.CubicTo({1, 5}, {2, 5}, {11, 5});
  // 10000 * min(11, 0.001) / 100 = 0.1; taking the extent as 0 would give the 0.05 floor.
  EXPECT_NEAR(FlatteningTolerance(flatLine, 10000), 0.1, 1e-9);
  EXPECT_EQ(FlattenOutline(flatLine, 10000).PointCount(), 1u + 100u);

  TOutline2D point;
  point.MoveTo({3, 3});
  // A lone move has no extent in either direction, so both sides count as 0.001 and the step is
  // again 10000 * 0.001 / 100.
  EXPECT_NEAR(FlatteningTolerance(point, 10000), 0.1, 1e-9);
}

}  // namespace
}  // namespace merovin
