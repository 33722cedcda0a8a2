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

// The orientation as text to paste elsewhere: the dials' values, the quaternion as held, its
// rotation matrix and its axis and angle. Numbers are written as the C locale writes them,
// whatever the process's locale.
std::string OrientationReport(const TPoint3D& dialsDeg, const TQuaternion3D& q);

}  // namespace merovin
