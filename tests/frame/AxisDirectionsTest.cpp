#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <utility>
#include <vector>

#include "AxisDirections.h"
#include "Camera.h"
#include "Control3D.h"

namespace merovin {
namespace {

struct WordsCase {
  TPoint3D onScreen;  // right, down, away
  const char* words;
};

TEST(DirectionWords, NameTheLargestComponentThenTheNextWhenItIsAtLeastAThird) {
  // The identity camera reads a vector's components as right, down and away.
  const WordsCase cases[] = {
      {{1, 0, 0}, "right"},
      {{-1, 0, 0}, "left"},
      {{0, 1, 0}, "down"},
      {{0, -1, 0}, "up"},
      {{0, 0, 1}, "away"},
      {{0, 0, -1}, "toward you"},
      {{0.2f, -0.9f, 0.35f}, "up and away"},
      {{-0.8f, 0.1f, -0.5f}, "left and toward you"},
      {{0.3f, 0.6f, -0.19f}, "down and right"},
      {{0.3f, 0.6f, -0.21f}, "down and right"},  // the third component is never said
      {{0.9f, 0.29f, 0}, "right"},               // under a third
      {{0.9f, 0, -0.31f}, "right and toward you"},
      {{0.6f, -0.6f, 0}, "right and up"},  // a tie keeps the order right, down, away
  };
  for (const auto& [onScreen, words] : cases) {
    SCOPED_TRACE(words);
    EXPECT_EQ(DirectionWords(onScreen, kIdentityMatrix), words);
  }
}

// A unit vector at angleDeg round the screen (0 right, 90 up) leaning outDeg toward the viewer,
// as the identity camera reads it: right, down, away.
TPoint3D OnScreen(double angleDeg, double outDeg) {
  const double a = angleDeg * std::numbers::pi / 180, o = outDeg * std::numbers::pi / 180;
  return {static_cast<float>(std::cos(o) * std::cos(a)),
          static_cast<float>(-std::cos(o) * std::sin(a)), static_cast<float>(-std::sin(o))};
}

struct DegreesCase {
  TPoint3D onScreen;
  const char* degrees;
};

TEST(DirectionDegrees, TellTheAngleRoundTheScreenAsTheDialsCountThenTheLeanOutOfItInFives) {
  const DegreesCase cases[] = {
      {OnScreen(0, 0), "at 0, flat"},
      {OnScreen(90, 0), "at 90, flat"},
      {OnScreen(-90, 0), "at -90, flat"},
      {OnScreen(180, 0), "at 180, flat"},
      {OnScreen(-179, 0), "at 180, flat"},  // -180 is said as the dials say it first
      {OnScreen(7, 0), "at 5, flat"},
      {OnScreen(-8, 0), "at -10, flat"},
      {OnScreen(45, 1), "at 45, flat"},
      {OnScreen(0, 20), "at 0, 20 toward you"},
      {OnScreen(-120, -33), "at -120, 35 away"},
      {OnScreen(30, 86), "at 30, 85 toward you"},
      {OnScreen(30, 88), "90 toward you"},  // along the line of sight no angle round is said
      {OnScreen(-150, -88), "90 away"},
  };
  for (const auto& [onScreen, degrees] : cases) {
    SCOPED_TRACE(degrees);
    EXPECT_EQ(DirectionDegrees(onScreen, kIdentityMatrix), degrees);
  }
}

TEST(AxisDirections, TakeTheirWordsAndTheirOrderFromTheGivenPhrases) {
  // Another language's phrases, with the places in an order of its own.
  const TDirectionPhrases phrases{.Right = "R",
                                  .Left = "L",
                                  .Down = "D",
                                  .Up = "U",
                                  .Away = "A",
                                  .TowardYou = "T",
                                  .Both = "%2+%1",
                                  .LeanToward = "t%1",
                                  .LeanAway = "a%1",
                                  .Flat = "f",
                                  .Round = "%2 @%1"};
  EXPECT_EQ(AxisDirections(TControl3D().AbsoluteMatrix(), DefaultCameraMatrix(), phrases),
            "+X R, f @0; +Y A+D, a20 @-90; +Z U+A, a70 @90");
  EXPECT_EQ(DirectionDegrees(OnScreen(0, 89), kIdentityMatrix, phrases), "t90");
}

struct TurnsCase {
  const char* name;
  std::vector<std::pair<TAxis, float>> steps;
  const char* directions;
};

TEST(AxisDirections, FollowTheFrameThroughTheDefaultCamera) {
  // +Y lies 20 degrees away from the viewer and +Z rises by as much: enough for a second word.
  const TurnsCase cases[] = {
      {"at start",
       {},
       "+X right, at 0, flat; +Y down and away, at -90, 20 away; +Z away and up, at 90, 70 away"},
      {"X to 90",
       {{TAxis::X, 90}},
       "+X right, at 0, flat; +Y away and up, at 90, 70 away; +Z up and toward you, at 90, 20 "
       "toward you"},
      {"Z to 90",
       {{TAxis::Z, 90}},
       "+X down and away, at -90, 20 away; +Y left, at 180, flat; +Z away and up, at 90, 70 away"},
      {"Y to 180",
       {{TAxis::Y, 180}},
       "+X left, at 180, flat; +Y down and away, at -90, 20 away; +Z toward you and down, at -90, "
       "70 toward you"},
      {"X then Y",
       {{TAxis::X, 90}, {TAxis::Y, 90}},
       "+X down and away, at -90, 20 away; +Y away and up, at 90, 70 away; +Z right, at 0, flat"},
      {"Y then X",
       {{TAxis::Y, 90}, {TAxis::X, 90}},
       "+X toward you and down, at -90, 70 toward you; +Y right, at 0, flat; +Z up and toward you, "
       "at 90, 20 toward you"},
      {"X to 90 and back",
       {{TAxis::X, 90}, {TAxis::X, 0}},
       "+X right, at 0, flat; +Y down and away, at -90, 20 away; +Z away and up, at 90, 70 away"},
  };
  const TMatrix3D camera = DefaultCameraMatrix();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TControl3D frame;
    for (const auto& [axis, angle] : c.steps)
      frame.RotationAngle().SetComponent(axis, angle);
    EXPECT_EQ(AxisDirections(frame.AbsoluteMatrix(), camera), c.directions);
  }
}

TEST(AxisDirections, EveryTenDegreeStepChangesTheDegreesOfBothAxesItMoves) {
  // Random steps of a dial, as keys give them: 10 degrees either way, past 180 round to -170.
  std::mt19937 random(20);
  const TMatrix3D camera = DefaultCameraMatrix();
  TControl3D frame;
  for (int step = 0; step < 20000; ++step) {
    const auto axis = static_cast<TAxis>(random() % 3);
    const float before = frame.RotationAngle().Component(axis);
    float after = before + (random() % 2 == 0 ? 10.0f : -10.0f);
    if (after > 180)
      after -= 360;
    if (after < -180)
      after += 360;
    std::vector<std::string> was;
    for (int row = 0; row < 3; ++row)
      was.push_back(DirectionDegrees(frame.AbsoluteMatrix().Row(row), camera));
    frame.RotationAngle().SetComponent(axis, after);
    for (int row = 0; row < 3; ++row) {
      if (row == static_cast<int>(axis))
        continue;  // the axis turned about stays where it is
      ASSERT_NE(DirectionDegrees(frame.AbsoluteMatrix().Row(row), camera), was[row])
          << "step " << step << ", axis " << row;
    }
  }
}

}  // namespace
}  // namespace merovin
