#pragma once

#include <string>

#include "Math3D.h"

namespace merovin {

// A turn as one axis and one angle: the angle in degrees in [0, 180], the axis a unit vector; for
// no turn at all the angle is 0 and the axis +X.
struct TAxisAngle {
  TPoint3D Axis{1, 0, 0};
  double AngleDeg = 0;
};

TAxisAngle AxisAngle(const TQuaternion3D& q);

// The words of the report, English unless the application gives its own; %1 to %4 are the places
// of its numbers.
struct TReportPhrases {
  std::string Title = "Merovin orientation";
  std::string Dials = "Dials (degrees): X %1, Y %2, Z %3";
  std::string Order =
      "The dials' values alone do not give the orientation: each step turns the frame about its "
      "own current axis, so the same values reached in another order of turns give another "
      "orientation.";
  std::string Quaternion = "Quaternion (x, y, z, w): %1, %2, %3, %4";
  std::string Matrix = "Rotation matrix, whose columns are where the frame's +X, +Y and +Z point:";
  std::string AxisAndAngle = "Axis and angle: (%1, %2, %3), %4 degrees";

  friend bool operator==(const TReportPhrases&, const TReportPhrases&) = default;
};

// The orientation as text to paste elsewhere: the dials' values, the quaternion as held, its
// rotation matrix and its axis and angle, a line each. Numbers are written as the C locale writes
// them, whatever the process's locale.
std::string OrientationReport(const TPoint3D& dialsDeg, const TQuaternion3D& q,
                              const TReportPhrases& phrases = {});

}  // namespace merovin
