#pragma once

#include <string>

#include "Math3D.h"

namespace merovin {

// Where direction v points on the screen of a camera with the given absolute matrix (rows: right,
// down the screen, line of sight), in a person's words: the largest of the three components
// first ("right", "left", "down", "up", "away", "toward you"), then the next largest when it is
// at least a third of the first, e.g. "down and away". Equal components keep that order.
std::string DirectionWords(const TPoint3D& v, const TMatrix3D& camera);

// Where the images of +X, +Y and +Z under `node` (the rows of an absolute matrix) point on that
// screen, e.g. "+X right, +Y down and away, +Z away and up".
std::string AxisDirections(const TMatrix3D& node, const TMatrix3D& camera);

}  // namespace merovin
