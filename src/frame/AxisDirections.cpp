#include "AxisDirections.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "Phrase.h"

namespace merovin {
namespace {

struct TScreenComponent {
  float amount;
  const std::string* positive;
  const std::string* negative;

  const std::string& Word() const { return amount >= 0 ? *positive : *negative; }
};

}  // namespace

std::string DirectionWords(const TPoint3D& v, const TMatrix3D& camera,
                           const TDirectionPhrases& phrases) {
  std::array<TScreenComponent, 3> components = {{
      {Dot(v, camera.Row(0)), &phrases.Right, &phrases.Left},
      {Dot(v, camera.Row(1)), &phrases.Down, &phrases.Up},
      {Dot(v, camera.Row(2)), &phrases.Away, &phrases.TowardYou},
  }};
  std::ranges::stable_sort(components, [](const TScreenComponent& a, const TScreenComponent& b) {
    return std::abs(a.amount) > std::abs(b.amount);
  });
  // A third: the camera's 20 degree tilt (sin 20 / cos 20 = 0.36) still earns its word.
  if (std::abs(components[1].amount) >= std::abs(components[0].amount) / 3)
    return Filled(phrases.Both, {components[0].Word(), components[1].Word()});
  return components[0].Word();
}

std::string DirectionDegrees(const TPoint3D& v, const TMatrix3D& camera,
                             const TDirectionPhrases& phrases) {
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
  std::string out = outDeg > 0   ? Filled(phrases.LeanToward, {std::to_string(outDeg)})
                    : outDeg < 0 ? Filled(phrases.LeanAway, {std::to_string(-outDeg)})
                                 : phrases.Flat;
  if (std::abs(outDeg) == 90)
    return out;
  int roundDeg = rounded(std::atan2(up, right));
  // Left is 180, as the dials say it first.
  if (roundDeg == -180)
    roundDeg = 180;
  return Filled(phrases.Round, {std::to_string(roundDeg), out});
}

std::string AxisDirections(const TMatrix3D& node, const TMatrix3D& camera,
                           const TDirectionPhrases& phrases) {
  constexpr std::array<const char*, 3> kLabels = {"+X ", "+Y ", "+Z "};
  std::string words;
  for (int row = 0; row < 3; ++row) {
    if (row > 0)
      words += "; ";
    words += kLabels[row] + DirectionWords(node.Row(row), camera, phrases) + ", " +
             DirectionDegrees(node.Row(row), camera, phrases);
  }
  return words;
}

}  // namespace merovin
