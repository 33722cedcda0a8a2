#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "AppTesting.h"
#include "HandClock.h"
#include "frmuMain.h"

namespace merovin {
namespace {

// Where each rotation arrow lies in Dummy1's frame at zero dial angles, and which turn it shows.
// Sides are unit axes; `first` and `second` span the arrow's plane in the order of a positive turn
// about its axis (first x second = axis).
struct TArrowCase {
  const char* name;
  TPath3D* TfrmMain::*arrow;
  TPoint3D axis;
  TPoint3D first, second;
  TPoint3D localX, localY, localZ;
  TPoint3D tailSide, headSide;
  TPoint3D passes[2];
  TPoint3D tip;  // in the plane halfway through the arrow's thickness
  TPoint3D pointsTo;
};

void PrintTo(const TArrowCase& c, std::ostream* os) {
  *os << c.name;
}

constexpr TPoint3D kX{1, 0, 0}, kY{0, 1, 0}, kZ{0, 0, 1};
constexpr TPoint3D kMinusX{-1, 0, 0}, kMinusY{0, -1, 0}, kMinusZ{0, 0, -1};

const TArrowCase kArrows[] = {
    {"Path3DX",
     &TfrmMain::Path3DX,
     kX,
     kY,
     kZ,
     kMinusZ,
     kY,
     kX,
     kY,
     kMinusZ,
     {kZ, kMinusY},
     {6, 0.0465f, -1.6319f},
     kY},
    {"Path3DY",
     &TfrmMain::Path3DY,
     kY,
     kZ,
     kX,
     kMinusX,
     kZ,
     kY,
     kZ,
     kMinusX,
     {kX, kMinusZ},
     {-1.6254f, 6, 0.0478f},
     kZ},
    {"Path3DZ",
     &TfrmMain::Path3DZ,
     kZ,
     kX,
     kY,
     kY,
     kMinusX,
     kZ,
     kMinusX,
     kY,
     {kMinusY, kX},
     {-0.0478f, 1.6321f, 6},
     kMinusX},
};

constexpr float kHalfThickness = 0.05f;
constexpr float kDistance = 6;
// The stored figures are given to 4 decimals, and sample positions may differ in the last digits.
constexpr float kFigureTolerance = 1e-3f;

double Distance(const TPoint3D& a, const TPoint3D& b) {
  return Length(a - b);
}

// Degrees in [0, 360) of a direction in the plane, from `first` toward `second`.
double TurnAngleDeg(const TPoint3D& p, const TArrowCase& c) {
  const double angle = std::atan2(Dot(p, c.second), Dot(p, c.first)) * 180 / std::numbers::pi;
  return angle < 0 ? angle + 360 : angle;
}

// Circular distance between two angles in degrees.
double AngleApartDeg(double a, double b) {
  const double apart = std::fmod(std::abs(a - b), 360.0);
  return std::min(apart, 360 - apart);
}

class ArrowPlacementTest : public testing::TestWithParam<TArrowCase> {
 protected:
  const TPath3D& Arrow() const { return *(form.*GetParam().arrow); }

  // The vertices of one of the arrow's surfaces (0 front cap, 1 back cap, 2 walls) in Dummy1's
  // frame.
  std::vector<TPoint3D> Placed(std::size_t surface) const {
    std::vector<TPoint3D> placed;
    for (const TPoint3D& p : Arrow().Meshes().at(surface).Positions)
      placed.push_back(TransformPoint(p, Arrow().LocalMatrix()));
    return placed;
  }

  THandClock hand;
  TfrmMain form{hand.clock};
};

TEST_P(ArrowPlacementTest, FillsASquareOf4By4InItsPlaneAtDistance6AcrossTheAxis) {
  const TArrowCase& c = GetParam();
  float low[2] = {1e9f, 1e9f}, high[2] = {-1e9f, -1e9f};
  for (std::size_t surface = 0; surface < 3; ++surface) {
    for (const TPoint3D& p : Placed(surface)) {
      ASSERT_NEAR(Dot(p, c.axis), kDistance, kHalfThickness + 1e-5f);
      const float along[2] = {Dot(p, c.first), Dot(p, c.second)};
      for (int i = 0; i < 2; ++i) {
        low[i] = std::min(low[i], along[i]);
        high[i] = std::max(high[i], along[i]);
      }
    }
  }
  for (int i = 0; i < 2; ++i) {
    EXPECT_NEAR(low[i], -2, 1e-5f);
    EXPECT_NEAR(high[i], 2, 1e-5f);
  }
}

TEST_P(ArrowPlacementTest, TurnsItsLocalAxesAsStored) {
  const TArrowCase& c = GetParam();
  const TMatrix3D& m = Arrow().LocalMatrix();
  const TPoint3D images[] = {TransformVector(kX, m), TransformVector(kY, m),
                             TransformVector(kZ, m)};
  const TPoint3D expected[] = {c.localX, c.localY, c.localZ};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(testing::Message() << "local axis " << i);
    EXPECT_LT(Distance(images[i], expected[i]), 1e-6);
  }
}

TEST_P(ArrowPlacementTest, ItsFrontCapFacesTheOriginAndItsBackCapAway) {
  const TArrowCase& c = GetParam();
  const TMatrix3D& m = Arrow().LocalMatrix();
  const struct {
    std::size_t surface;
    float distance;
    TPoint3D normal;
  } caps[] = {{0, kDistance - kHalfThickness, c.axis * -1},
              {1, kDistance + kHalfThickness, c.axis}};
  for (const auto& cap : caps) {
    SCOPED_TRACE(cap.surface == 0 ? "front cap" : "back cap");
    const TMesh3D& mesh = Arrow().Meshes().at(cap.surface);
    ASSERT_FALSE(mesh.Positions.empty());
    for (const TPoint3D& p : Placed(cap.surface))
      ASSERT_NEAR(Dot(p, c.axis), cap.distance, 1e-5f);
    for (const TPoint3D& n : mesh.Normals)
      ASSERT_LT(Distance(TransformVector(n, m), cap.normal), 1e-6);
  }
}

TEST_P(ArrowPlacementTest, ItsHeadEndsAtTheTipPointingAlongTheTurn) {
  const TArrowCase& c = GetParam();
  const TPoint3D frontTip = c.tip - c.axis * kHalfThickness;
  const std::vector<TPoint3D> front = Placed(0);
  const auto nearest = std::min_element(
      front.begin(), front.end(),
      [&](const auto& a, const auto& b) { return Distance(a, frontTip) < Distance(b, frontTip); });
  EXPECT_LT(Distance(*nearest, frontTip), kFigureTolerance)
      << "nearest at " << nearest->X << ", " << nearest->Y << ", " << nearest->Z;
  // Of the head's outline around the tip, nothing reaches farther in the direction it points.
  int aroundTip = 0;
  for (const TPoint3D& p : front) {
    if (Distance(p, *nearest) > 0.5)
      continue;
    ++aroundTip;
    EXPECT_LE(Dot(p, c.pointsTo), Dot(*nearest, c.pointsTo) + 1e-5f)
        << "at " << p.X << ", " << p.Y << ", " << p.Z;
  }
  EXPECT_GE(aroundTip, 4);
}

// Walked the positive way about the axis, the arrow runs from its tail through the sides it passes
// to its head, and the one gap in it runs on from the head back to the tail: a mirrored arrow,
// showing the other sense, has its gap the other way round.
TEST_P(ArrowPlacementTest, RunsThePositiveWayAboutItsAxisFromTailToHead) {
  const TArrowCase& c = GetParam();
  std::vector<double> angles;
  for (const TPoint3D& p : Placed(0))
    angles.push_back(TurnAngleDeg(p, c));
  std::sort(angles.begin(), angles.end());
  double gapStart = angles.back(), gapEnd = angles.front() + 360;
  for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
    if (angles[i + 1] - angles[i] > gapEnd - gapStart) {
      gapStart = angles[i];
      gapEnd = angles[i + 1];
    }
  }
  SCOPED_TRACE(testing::Message() << "gap from " << gapStart << " to " << gapEnd << " degrees");
  // The head's tip and the tail's cut lie within a few degrees of their sides.
  EXPECT_LT(AngleApartDeg(gapStart, TurnAngleDeg(c.headSide, c)), 5);
  EXPECT_LT(AngleApartDeg(gapEnd, TurnAngleDeg(c.tailSide, c)), 5);
  // The band runs through both sides it passes, in order.
  const double tail = TurnAngleDeg(c.tailSide, c);
  double previous = 0;
  for (const TPoint3D& side : c.passes) {
    const double along = std::fmod(TurnAngleDeg(side, c) - tail + 360, 360);
    EXPECT_GT(along, previous);
    EXPECT_LT(along, std::fmod(gapStart - tail + 360, 360));
    previous = along;
  }
}

INSTANTIATE_TEST_SUITE_P(Arrows, ArrowPlacementTest, testing::ValuesIn(kArrows), TCaseName());

}  // namespace
}  // namespace merovin
