/*
 * Builds a camera's matrices for row vectors: its placement in the scene, the inverse of that as a
 * view, and a projection. ViewMatrix counts on unit-length, perpendicular rows, since it
 * transposes rather than inverts.
 */
#include "Camera.h"

#include <cmath>
#include <memory>

#include "Control3D.h"

namespace merovin {

TMatrix3D DefaultCameraMatrix() {
  TControl3D group;
  auto* camera = group.AddChild(std::make_unique<TControl3D>());
  camera->Position().SetPoint({0, 0, -20});
  group.RotationAngle().SetX(-20);
  return camera->AbsoluteMatrix();
}

TMatrix3D ViewMatrix(const TMatrix3D& camera) {
  const TPoint3D right = camera.Row(0), down = camera.Row(1), sight = camera.Row(2);
  const TPoint3D position = camera.Row(3);
  TMatrix3D view;
  const TPoint3D columns[3] = {right, down * -1, sight * -1};
  for (int column = 0; column < 3; ++column) {
    view.M[0][column] = columns[column].X;
    view.M[1][column] = columns[column].Y;
    view.M[2][column] = columns[column].Z;
    // Takes the camera's own position to the origin: from (0, 0, -20) looking along +Z, the
    // scene's origin lands at eye z = -20.
    view.M[3][column] = -Dot(position, columns[column]);
  }
  return view;
}

TMatrix3D PerspectiveMatrix(float fieldOfViewYRad, float aspect, float nearPlane, float farPlane) {
  const float k = 1 / std::tan(fieldOfViewYRad / 2);
  TMatrix3D m;
  m.M[0][0] = k / aspect;
  m.M[1][1] = k;
  m.M[2][2] = (farPlane + nearPlane) / (nearPlane - farPlane);
  // Makes w the distance ahead of the eye, so the divide shrinks far things.
  m.M[2][3] = -1;
  m.M[3][2] = 2 * farPlane * nearPlane / (nearPlane - farPlane);
  m.M[3][3] = 0;
  return m;
}

}  // namespace merovin
