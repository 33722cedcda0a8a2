#include "AxisDirections.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace merovin {
namespace {

struct TScreenComponent {
  float amount;
  const char* positive;
  const char* negative;

  const char* Word() const { return amount >= 0 ? positive : negative; }
};

}  // namespace

std::string DirectionWords(const TPoint3D& v, const TMatrix3D& camera) {
  std::array<TScreenComponent, 3> components = {{
      {Dot(v, camera.Row(0)), "right", "left"},
      {Dot(v, camera.Row(1)), "down", "up"},
      {Dot(v, camera.Row(2)), "away", "toward you"},
  }};
  std::ranges::stable_sort(components, [](const TScreenComponent& a, const TScreenComponent& b) {
    return std::abs(a.amount) > std::abs(b.amount);
  });
  std::string words = components[0].Word();
  // A third: the camera's 20 degree tilt (sin 20 / cos 20 = 0.36) still earns its word.
  if (std::abs(components[1].amount) >= std::abs(components[0].amount) / 3) {
    words += " and ";
    words += components[1].Word();
  }
  return words;
}

std::string DirectionDegrees(const TPoint3D& v, const TMatrix3D& camera) {
  // Steps of 5: each 10 degree turn then changes the numbers of both axes it moves; steps of 10
  // left about one such axis in fifty unchanged over random turns.
  constexpr double kStepDeg = 5;
  const auto rounded = [](double angleRad) {
    return static_cast<int>(std::round(angleRad * 180 / std::numbers::pi / kStepDeg) * kStepDeg);
  };
  const double right = Dot(v, camera.Row(0));
  const double up = -Dot(v, camera.Row(1));
  const double toward = -Dot(v, camera.Row(2));
  const int outDeg = rounded(std::atan2(toward, std::hypot(right, up)));
  std::string out = outDeg > 0   ? std::to_string(outDeg) + " toward you"
                    : outDeg < 0 ? std::to_string(-outDeg) + " away"
                                 : "flat";
  if (std::abs(outDeg) == 90)
    return out;
  int roundDeg = rounded(std::atan2(up, right));
  // Left is 180, as the dials say it first.
  if (roundDeg == -180)
    roundDeg = 180;
  return "at " + std::to_string(roundDeg) + ", " + out;
}

std::string AxisDirections(const TMatrix3D& node, const TMatrix3D& camera) {
  constexpr std::array<const char*, 3> kLabels = {"+X ", "+Y ", "+Z "};
  std::string words;
  for (int row = 0; row < 3; ++row) {
    if (row > 0)
      words += "; ";
    words += kLabels[row] + DirectionWords(node.Row(row), camera) + ", " +
             DirectionDegrees(node.Row(row), camera);
  }
  return words;
}

}  // namespace merovin
