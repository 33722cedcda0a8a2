#pragma once

// Points, quaternions and matrices of the scene. Every stored number is a 32-bit float; points are
// row vectors (p' = p * M) with the translation in the fourth row, so A * B applies A first.

namespace merovin {

enum class TAxis { X, Y, Z };

struct TPoint3D {
  float X = 0;
  float Y = 0;
  float Z = 0;

  friend bool operator==(const TPoint3D&, const TPoint3D&) = default;
};

float& Component(TPoint3D& p, TAxis axis);
float Component(const TPoint3D& p, TAxis axis);
TPoint3D UnitAxis(TAxis axis);

TPoint3D operator+(const TPoint3D& a, const TPoint3D& b);
TPoint3D operator-(const TPoint3D& a, const TPoint3D& b);
TPoint3D operator*(const TPoint3D& p, float factor);
float Dot(const TPoint3D& a, const TPoint3D& b);
TPoint3D Cross(const TPoint3D& a, const TPoint3D& b);
float Length(const TPoint3D& p);

// (x, y, z, w) = (ImagPart, RealPart); the identity is (0, 0, 0, 1).
struct TQuaternion3D {
  TPoint3D ImagPart;
  float RealPart = 1;

  friend bool operator==(const TQuaternion3D&, const TQuaternion3D&) = default;
};

inline constexpr TQuaternion3D kIdentityQuaternion{};

// q (x) r: turns by q, then by r about q's own axes.
TQuaternion3D operator*(const TQuaternion3D& q, const TQuaternion3D& r);

// The turn by angleDeg about the unit axis, the half angle, its sine and cosine each rounded to 32
// bits.
TQuaternion3D StepQuaternion(float angleDeg, const TPoint3D& unitAxis);

// r = a - 360 * trunc(a / 360), moved into [-180, 360).
float WrapAngle(float angleDeg);

struct TMatrix3D {
  float M[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

  TPoint3D Row(int index) const { return {M[index][0], M[index][1], M[index][2]}; }
  friend bool operator==(const TMatrix3D&, const TMatrix3D&) = default;
};

inline constexpr TMatrix3D kIdentityMatrix{};

TMatrix3D operator*(const TMatrix3D& a, const TMatrix3D& b);

// p * M for a point (w = 1) and for a direction (w = 0).
TPoint3D TransformPoint(const TPoint3D& p, const TMatrix3D& m);
TPoint3D TransformVector(const TPoint3D& v, const TMatrix3D& m);

// Rows are the images of +X, +Y, +Z under a normalised copy of q; identity when |q| <= 1e-30.
TMatrix3D RotationMatrix(const TQuaternion3D& q);

// Inverse of a matrix whose last column is (0, 0, 0, 1); identity where it is singular.
TMatrix3D AffineInverse(const TMatrix3D& m);
TMatrix3D Transposed(const TMatrix3D& m);

}  // namespace merovin
