#pragma once

#include "Mesh3D.h"

namespace merovin {

inline constexpr int kCylinderDefaultSubdivisionsAxes = 12;
inline constexpr int kCylinderDefaultSubdivisionsHeight = 1;

// A closed cylinder along Y from -height/2 to +height/2, diameters width along X and depth along Z:
// a smooth side of subdivisionsAxes faces in subdivisionsHeight bands and flat caps facing -Y and
// +Y of subdivisionsCap rings. Sizes are not negative. Throws std::invalid_argument for fewer than
// 3 axes, 1 ring, 1 band.
TMesh3D BuildCylinder(float width, float height, float depth, int subdivisionsAxes,
                      int subdivisionsCap, int subdivisionsHeight);

}  // namespace merovin
