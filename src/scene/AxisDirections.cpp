/*
 * Names a direction by the screen axes it leans on most: its dot products with the camera's three
 * rows are ranked by size, and the leading one or two supply the words.
 */
#include "AxisDirections.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace merovin {
namespace {

struct TScreenComponent {
  float amount;
  const char* positive;
  const char* negative;

  // Zero takes the positive word, so a null vector reads "right and down".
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

// Rows need no normalising: a row's length multiplies its three amounts alike, leaving their
// ranking and the one-third test unchanged.
std::string AxisDirections(const TMatrix3D& node, const TMatrix3D& camera) {
  return "+X " + DirectionWords(node.Row(0), camera) + ", +Y " +
         DirectionWords(node.Row(1), camera) + ", +Z " + DirectionWords(node.Row(2), camera);
}

}  // namespace merovin
