#pragma once

#include <string>

#include "Math3D.h"

namespace merovin {

// Where direction v points on the screen of a camera with the given absolute matrix (rows: right,
// down the screen, line of sight), in a person's words: the largest of the three components
// first ("right", "left", "down", "up", "away", "toward you"), then the next largest when it is
// at least a third of the first, e.g. "down and away". Equal components keep that order.
std::string DirectionWords(const TPoint3D& v, const TMatrix3D& camera);

// The same direction in degrees, rounded to 5: "at A", its angle round the screen counted as the
// dials count (0 right, 90 up, 180 left, -90 down), then how far it leans out of the screen,
// "N toward you", "N away" or "flat". Straight toward or away from the viewer the angle round is
// left out: "90 toward you".
std::string DirectionDegrees(const TPoint3D& v, const TMatrix3D& camera);

// Where the images of +X, +Y and +Z under `node` (the rows of an absolute matrix) point on that
// screen, in words and degrees, e.g. "+X right, at 0, flat; +Y down and away, at -90, 20 away;
// +Z away and up, at 90, 70 away".
std::string AxisDirections(const TMatrix3D& node, const TMatrix3D& camera);

}  // namespace merovin
