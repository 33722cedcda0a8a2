#include <gtest/gtest.h>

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

struct TurnsCase {
  const char* name;
  std::vector<std::pair<TAxis, float>> steps;
  const char* directions;
};

TEST(AxisDirections, FollowTheFrameThroughTheDefaultCamera) {
  // +Y lies 20 degrees away from the viewer and +Z rises by as much: enough for a second word.
  const TurnsCase cases[] = {
      {"at start", {}, "+X right, +Y down and away, +Z away and up"},
      {"X to 90", {{TAxis::X, 90}}, "+X right, +Y away and up, +Z up and toward you"},
      {"Z to 90", {{TAxis::Z, 90}}, "+X down and away, +Y left, +Z away and up"},
      {"Y to 180", {{TAxis::Y, 180}}, "+X left, +Y down and away, +Z toward you and down"},
      {"X then Y", {{TAxis::X, 90}, {TAxis::Y, 90}}, "+X down and away, +Y away and up, +Z right"},
      {"Y then X",
       {{TAxis::Y, 90}, {TAxis::X, 90}},
       "+X toward you and down, +Y right, +Z up and toward you"},
      {"X to 90 and back",
       {{TAxis::X, 90}, {TAxis::X, 0}},
       "+X right, +Y down and away, +Z away and up"},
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

}  // namespace
}  // namespace merovin
