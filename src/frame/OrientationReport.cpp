/*
 * Turns dial values and a quaternion into lines of text. The dials and the quaternion are printed
 * as held, in the shortest digits that read back to the same float. The matrix and the axis and
 * angle are both derived from the quaternion, to six decimals, and neither needs it to have unit
 * length.
 */
#include "OrientationReport.h"

#include <array>
#include <charconv>
#include <cmath>
#include <numbers>

#include "Phrase.h"

namespace merovin {

namespace {

// std::to_chars never reads the locale, unlike printf and streams.
std::string Shortest(float value) {
  if (value == 0)
    value = 0;  // no "-0"
  std::array<char, 32> text{};
  const auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
  return {text.data(), end};
}

std::string Fixed(double value) {
  constexpr int kDecimals = 6;
  // Without this, -0.0000004 would come out as "-0.000000".
  if (std::abs(value) < 0.5e-6)
    value = 0;  // what rounds to zero is written without a sign
  std::array<char, 64> text{};
  const auto end = std::to_chars(text.data(), text.data() + text.size(), value,
                                 std::chars_format::fixed, kDecimals)
                       .ptr;
  return {text.data(), end};
}

std::string Padded(const std::string& text, std::size_t width) {
  return std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
}

}  // namespace

TAxisAngle AxisAngle(const TQuaternion3D& q) {
  const double x = q.ImagPart.X, y = q.ImagPart.Y, z = q.ImagPart.Z, w = q.RealPart;
  const double sine = std::sqrt(x * x + y * y + z * z);
  // With no imaginary part there is no axis to divide out, so the default +X and 0 stand.
  if (sine <= 1e-30)
    return {};
  // q and -q are the same turn; the one with w >= 0 gives the angle in [0, 180].
  const double sign = w < 0 ? -1 : 1;
  // For (0, 0, -0.7071, -0.7071) sign is -1, atan2 gives 45 degrees and the angle is 90; the same
  // sign turns the axis to +Z.
  const double angleDeg = 2 * std::atan2(sine, sign * w) * 180 / std::numbers::pi;
  const auto unit = [&](double v) { return static_cast<float>(sign * v / sine); };
  return {{unit(x), unit(y), unit(z)}, angleDeg};
}

std::string OrientationReport(const TPoint3D& dialsDeg, const TQuaternion3D& q,
                              const TReportPhrases& phrases) {
  std::string text = phrases.Title + "\n";
  text +=
      Filled(phrases.Dials, {Shortest(dialsDeg.X), Shortest(dialsDeg.Y), Shortest(dialsDeg.Z)}) +
      "\n";
  text += phrases.Order + "\n";
  text += Filled(phrases.Quaternion, {Shortest(q.ImagPart.X), Shortest(q.ImagPart.Y),
                                      Shortest(q.ImagPart.Z), Shortest(q.RealPart)}) +
          "\n";
  text += phrases.Matrix + "\n";
  const TMatrix3D rotation = RotationMatrix(q);
  for (int row = 0; row < 3; ++row) {
    // RotationMatrix holds the axis images as rows, so the indices are swapped to print them as
    // columns.
    for (int column = 0; column < 3; ++column)
      text += Padded(Fixed(rotation.M[column][row]), column == 0 ? 11 : 12);
    text += "\n";
  }
  const TAxisAngle turn = AxisAngle(q);
  text += Filled(phrases.AxisAndAngle, {Fixed(turn.Axis.X), Fixed(turn.Axis.Y), Fixed(turn.Axis.Z),
                                        Fixed(turn.AngleDeg)}) +
          "\n";
  return text;
}

}  // namespace merovin
