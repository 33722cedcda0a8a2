/*
 * Tests the angle, quaternion and matrix functions against small cases with known answers. A turn
 * goes from axis and degrees to a quaternion and on to a matrix, which is applied to points as row
 * vectors. Translation therefore sits in row 3, and the left factor of a matrix product acts
 * first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Math3D.h"

namespace merovin {
namespace {

struct WrapCase {
  float angle;
  float wrapped;
};

TEST(WrapAngle, MovesIntoMinus180To360) {
  // The range includes -180 and excludes 360: 350 stays, 360 becomes 0 and -190 becomes 170.
  const WrapCase cases[] = {{0, 0},    {190, 190},  {270, 270}, {-190, 170}, {-180, -180},
                            {370, 10}, {360, 0},    {-360, 0},  {350, 350},  {-350, 10},
                            {720, 0},  {-181, 179}, {180, 180}, {-170, -170}};
  for (const auto& c : cases)
    EXPECT_EQ(WrapAngle(c.angle), c.wrapped) << "angle " << c.angle;
}

TEST(StepQuaternion, RoundsHalfAngleSineAndCosineTo32Bits) {
  const TQuaternion3D half = StepQuaternion(180, {0, 0, 1});
  // The real part is not 0 because half of 180 degrees, as 32-bit radians, lies slightly above pi
  // / 2.
  EXPECT_EQ(half, (TQuaternion3D{{0, 0, 1}, -4.37113882867379e-8f}));
  const TQuaternion3D quarter = StepQuaternion(90, {1, 0, 0});
  EXPECT_EQ(quarter, (TQuaternion3D{{0.70710676908493f, 0, 0}, 0.70710676908493f}));
  EXPECT_EQ(StepQuaternion(0, {0, 1, 0}), kIdentityQuaternion);
}

TEST(QuaternionProduct, AppliesTheRightFactorAboutTheLeftFactorsAxes) {
  const TQuaternion3D x90 = StepQuaternion(90, {1, 0, 0});
  const TQuaternion3D y90 = StepQuaternion(90, {0, 1, 0});
  const TQuaternion3D xy = x90 * y90;
  EXPECT_NEAR(xy.ImagPart.X, 0.5, 1e-7);
  EXPECT_NEAR(xy.ImagPart.Y, 0.5, 1e-7);
  EXPECT_NEAR(xy.ImagPart.Z, 0.5, 1e-7);
  EXPECT_NEAR(xy.RealPart, 0.5, 1e-7);
  // Swapping the factors flips the sign of Z alone, which tells the two orders apart.
  const TQuaternion3D yx = y90 * x90;
  EXPECT_NEAR(yx.ImagPart.Z, -0.5, 1e-7);
}

TEST(RotationMatrix, RowsAreImagesOfTheAxesUnderANormalisedCopy) {
  // A quarter turn about +Z, stored at twice unit length: +X goes to +Y, +Y to -X.
  const float a = 0.70710676908493f;
  const TMatrix3D m = RotationMatrix({{0, 0, 2 * a}, 2 * a});
  const TPoint3D expected[3] = {{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}};
  for (int row = 0; row < 3; ++row) {
    EXPECT_NEAR(m.Row(row).X, expected[row].X, 1e-6);
    EXPECT_NEAR(m.Row(row).Y, expected[row].Y, 1e-6);
    EXPECT_NEAR(m.Row(row).Z, expected[row].Z, 1e-6);
  }
}

TEST(RotationMatrix, FallsBackToIdentityForATinyQuaternion) {
  EXPECT_EQ(RotationMatrix({{0, 0, 0}, 0}), kIdentityMatrix);
  EXPECT_EQ(RotationMatrix({{1e-31f, 0, 0}, 0}), kIdentityMatrix);
  // This length is still normalised, giving a half turn about Z, so the cutoff lies between 1e-31
  // and 1e-20.
  EXPECT_NE(RotationMatrix({{0, 0, 1e-20f}, 0}), kIdentityMatrix);
}

TEST(Matrix, ProductAppliesTheLeftFactorFirst) {
  TMatrix3D scale;
  scale.M[0][0] = 2;
  TMatrix3D move;
  move.M[3][0] = 5;
  // Scaling first gives 1 * 2 + 5 = 7, moving first (1 + 5) * 2 = 12.
  EXPECT_EQ(TransformPoint({1, 0, 0}, scale * move), (TPoint3D{7, 0, 0}));
  EXPECT_EQ(TransformPoint({1, 0, 0}, move * scale), (TPoint3D{12, 0, 0}));
  EXPECT_EQ(TransformVector({1, 0, 0}, scale * move), (TPoint3D{2, 0, 0}));
}

TEST(Matrix, AffineInverseUndoesTurnScaleAndMove) {
  TMatrix3D m = RotationMatrix(StepQuaternion(30, {0, 1, 0}));
  // The turn about Y leaves row 1 as (0, 1, 0), so this stretches Y alone; a transpose would then
  // no longer be the inverse.
  m.M[1][1] *= 3;
  m.M[3][0] = 4;
  m.M[3][2] = -2;
  const TPoint3D p{0.5f, -1.25f, 2};
  const TPoint3D back = TransformPoint(TransformPoint(p, m), AffineInverse(m));
  EXPECT_NEAR(back.X, p.X, 1e-5);
  EXPECT_NEAR(back.Y, p.Y, 1e-5);
  EXPECT_NEAR(back.Z, p.Z, 1e-5);
}

}  // namespace
}  // namespace merovin
