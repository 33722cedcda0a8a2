#pragma once

#include "Mesh3D.h"

namespace merovin {

inline constexpr int kConeDefaultSubdivisionsCap = 1;
inline constexpr int kConeDefaultSubdivisionsHeight = 1;

// A cone with its apex at (0, -height/2, 0) and a flat base facing +Y at +height/2, diameters
// width along X and depth along Z: a mantle of subdivisionsAxes faces in subdivisionsHeight bands
// and a base of subdivisionsCap rings. Each mantle face keeps its own normal at the apex; elsewhere
// the faces meeting at a corner share the sum of their normals. Sizes are not negative. Throws
// std::invalid_argument for fewer than 3 axes, 1 ring, 1 band.
TMesh3D BuildCone(float width, float height, float depth, int subdivisionsAxes, int subdivisionsCap,
                  int subdivisionsHeight);

}  // namespace merovin
