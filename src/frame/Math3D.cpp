/*
 * Implements the scene's arithmetic on points, quaternions and matrices held as 32-bit floats.
 * Angles become quaternions through StepQuaternion, products of those accumulate turns, and
 * RotationMatrix makes the result a matrix for row vectors. Trigonometry, angle wrapping and
 * normalising run in double and are rounded to float for the result.
 */
#include "Math3D.h"

#include <cmath>
#include <numbers>

namespace merovin {

float& Component(TPoint3D& p, TAxis axis) {
  switch (axis) {
    case TAxis::X:
      return p.X;
    case TAxis::Y:
      return p.Y;
    case TAxis::Z:
      break;
  }
  return p.Z;
}

float Component(const TPoint3D& p, TAxis axis) {
  // The cast only lets both overloads share one switch; p is read, never written.
  return Component(const_cast<TPoint3D&>(p), axis);
}

TPoint3D UnitAxis(TAxis axis) {
  TPoint3D unit;
  Component(unit, axis) = 1;
  return unit;
}

TPoint3D operator+(const TPoint3D& a, const TPoint3D& b) {
  return {a.X + b.X, a.Y + b.Y, a.Z + b.Z};
}
TPoint3D operator-(const TPoint3D& a, const TPoint3D& b) {
  return {a.X - b.X, a.Y - b.Y, a.Z - b.Z};
}
TPoint3D operator*(const TPoint3D& p, float factor) {
  return {p.X * factor, p.Y * factor, p.Z * factor};
}
float Dot(const TPoint3D& a, const TPoint3D& b) {
  return a.X * b.X + a.Y * b.Y + a.Z * b.Z;
}
TPoint3D Cross(const TPoint3D& a, const TPoint3D& b) {
  return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}
float Length(const TPoint3D& p) {
  return std::sqrt(Dot(p, p));
}

// The Hamilton product: swapping q and r flips the sign of the cross product terms, so the order
// of turns matters.
TQuaternion3D operator*(const TQuaternion3D& q, const TQuaternion3D& r) {
  const float qx = q.ImagPart.X, qy = q.ImagPart.Y, qz = q.ImagPart.Z, qw = q.RealPart;
  const float rx = r.ImagPart.X, ry = r.ImagPart.Y, rz = r.ImagPart.Z, rw = r.RealPart;
  return {{qw * rx + rw * qx + qy * rz - qz * ry, qw * ry + rw * qy + qz * rx - qx * rz,
           qw * rz + rw * qz + qx * ry - qy * rx},
          qw * rw - qx * rx - qy * ry - qz * rz};
}

TQuaternion3D StepQuaternion(float angleDeg, const TPoint3D& unitAxis) {
  // For 90 degrees the half angle is 45, so s and c are both about 0.7071.
  const auto halfRad = static_cast<float>(angleDeg / 2.0 * std::numbers::pi / 180.0);
  const auto s = static_cast<float>(std::sin(static_cast<double>(halfRad)));
  const auto c = static_cast<float>(std::cos(static_cast<double>(halfRad)));
  return {unitAxis * s, c};
}

float WrapAngle(float angleDeg) {
  const double a = angleDeg;
  // 370 gives 10 and 200 stays 200, while -190 lies below -180 and becomes 170.
  auto r = static_cast<float>(a - 360.0 * std::trunc(a / 360.0));
  if (r < -180)
    r += 360;
  return r;
}

TMatrix3D operator*(const TMatrix3D& a, const TMatrix3D& b) {
  TMatrix3D result;
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      float sum = 0;
      for (int k = 0; k < 4; ++k)
        sum += a.M[i][k] * b.M[k][j];
      result.M[i][j] = sum;
    }
  }
  return result;
}

TPoint3D TransformPoint(const TPoint3D& p, const TMatrix3D& m) {
  return TransformVector(p, m) + m.Row(3);
}

TPoint3D TransformVector(const TPoint3D& v, const TMatrix3D& m) {
  return m.Row(0) * v.X + m.Row(1) * v.Y + m.Row(2) * v.Z;
}

TMatrix3D RotationMatrix(const TQuaternion3D& q) {
  const double n =
      std::sqrt(double(q.ImagPart.X) * q.ImagPart.X + double(q.ImagPart.Y) * q.ImagPart.Y +
                double(q.ImagPart.Z) * q.ImagPart.Z + double(q.RealPart) * q.RealPart);
  // A quaternion of almost no length has no direction to normalise, and dividing by an n of 0
  // would fill the matrix with NaN.
  if (n <= 1e-30)
    return kIdentityMatrix;
  const double x = q.ImagPart.X / n, y = q.ImagPart.Y / n, z = q.ImagPart.Z / n, w = q.RealPart / n;
  const auto f = [](double v) { return static_cast<float>(v); };
  TMatrix3D m;
  // A 90 degree turn about +Z has z = w = 0.7071, so M[0][0] is 0 and M[0][1] is 1: +X lands on
  // +Y.
  m.M[0][0] = f(1 - 2 * (y * y + z * z));
  m.M[0][1] = f(2 * (x * y + z * w));
  m.M[0][2] = f(2 * (x * z - y * w));
  m.M[1][0] = f(2 * (x * y - z * w));
  m.M[1][1] = f(1 - 2 * (x * x + z * z));
  m.M[1][2] = f(2 * (y * z + x * w));
  m.M[2][0] = f(2 * (x * z + y * w));
  m.M[2][1] = f(2 * (y * z - x * w));
  m.M[2][2] = f(1 - 2 * (x * x + y * y));
  return m;
}

TMatrix3D AffineInverse(const TMatrix3D& m) {
  const TPoint3D a = m.Row(0), b = m.Row(1), c = m.Row(2);
  const TPoint3D bc = Cross(b, c), ca = Cross(c, a), ab = Cross(a, b);
  const float det = Dot(a, bc);
  // Only an exact 0 counts as singular; a tiny determinant still gives an inverse with very large
  // entries.
  if (det == 0)
    return kIdentityMatrix;
  // Rows of the inverse of the 3x3 part are the columns of the adjugate divided by det.
  TMatrix3D inverse;
  const TPoint3D columns[3] = {bc * (1 / det), ca * (1 / det), ab * (1 / det)};
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      const TPoint3D& column = columns[j];
      inverse.M[i][j] = i == 0 ? column.X : i == 1 ? column.Y : column.Z;
    }
  }
  // From p' = p * A + t follows p = p' * inverse(A) - t * inverse(A). With a scale of 2 and an X
  // translation of 6, the inverse scales by 0.5 and translates by -3. TransformVector leaves out
  // the fourth row, which is not yet filled in here.
  const TPoint3D t = TransformVector(m.Row(3), inverse) * -1;
  inverse.M[3][0] = t.X;
  inverse.M[3][1] = t.Y;
  inverse.M[3][2] = t.Z;
  return inverse;
}

TMatrix3D Transposed(const TMatrix3D& m) {
  TMatrix3D result;
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j)
      result.M[i][j] = m.M[j][i];
  }
  return result;
}

}  // namespace merovin
