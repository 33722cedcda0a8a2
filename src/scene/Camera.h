#pragma once

#include "Math3D.h"

namespace merovin {

// The view's default camera: at (0, 0, -20) inside a group turned by -20 degrees about +X. Rows of
// its absolute matrix: right of the screen, down the screen, line of sight, position.
TMatrix3D DefaultCameraMatrix();

// Scene to eye space (x right, y up, looking down -z) for a camera with the given absolute matrix.
TMatrix3D ViewMatrix(const TMatrix3D& camera);

// Perspective onto OpenGL's clip space, for row vectors.
TMatrix3D PerspectiveMatrix(float fieldOfViewYRad, float aspect, float nearPlane, float farPlane);

inline constexpr float kFieldOfViewYRad = 0.785398163397448f;  // 45 degrees
inline constexpr float kNearPlane = 1;
inline constexpr float kFarPlane = 1000;

}  // namespace merovin
