#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "AppTesting.h"
#include "FlatOutline.h"
#include "HandClock.h"
#include "frmuMain.h"

namespace merovin {
namespace {

// The main form's scene as stored, before anything is shown or turned.
class SceneDescription : public testing::Test {
 protected:
  THandClock hand;
  TfrmMain form{hand.clock};
};

void ExpectPointNear(const TPoint3D& actual, const TPoint3D& expected, float tolerance) {
  EXPECT_NEAR(actual.X, expected.X, tolerance);
  EXPECT_NEAR(actual.Y, expected.Y, tolerance);
  EXPECT_NEAR(actual.Z, expected.Z, tolerance);
}

TEST_F(SceneDescription, EveryFieldHoldsAComponentOfItsOwn) {
  const void* fields[] = {
      form.Viewport3D1,     form.Light1,          form.Dummy1,          form.CylinderY,
      form.CylinderX,       form.CylinderZ,       form.ConeY,           form.ConeX,
      form.ConeZ,           form.Text3DX,         form.Text3DY,         form.Text3DZ,
      form.Text3DX_M,       form.Text3DY_M,       form.Text3DZ_M,       form.Path3DZ,
      form.Path3DY,         form.Path3DX,         form.Grid3D1,         form.Layout1,
      form.ArcDial_X,       form.Label_X,         form.FloatAnimationX, form.ArcDial_Y,
      form.Label_Y,         form.FloatAnimationY, form.ArcDial_Z,       form.Label_Z,
      form.FloatAnimationZ, form.Button1,         form.StyleBook1};
  const std::set<const void*> distinct(std::begin(fields), std::end(fields));
  EXPECT_EQ(distinct.size(), std::size(fields)) << "two fields hold the same component";
  EXPECT_EQ(distinct.count(nullptr), 0u);
  // Nothing more is made than the fields hold: the widgets and the scene's nodes.
  EXPECT_EQ(form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly),
            (QList<QWidget*>{form.Viewport3D1, form.Layout1}));
  EXPECT_EQ(form.Layout1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly),
            (QList<QWidget*>{form.ArcDial_X, form.ArcDial_Y, form.ArcDial_Z, form.Button1}));
  for (const TArcDial* dial : {form.ArcDial_X, form.ArcDial_Y, form.ArcDial_Z})
    EXPECT_EQ(dial->findChildren<QWidget*>().size(), 1);
  EXPECT_EQ(form.Viewport3D1->Children().size(), 3u);
  EXPECT_EQ(form.Dummy1->Children().size(), 15u);
}

TEST_F(SceneDescription, Light1IsStoredAsDescribedAndShinesAlmostAlongTheLineOfSight) {
  const TLight& light = *form.Light1;
  EXPECT_EQ(light.LightType(), TLightType::ltDirectional);
  EXPECT_TRUE(light.Enabled());
  EXPECT_EQ(light.Diffuse(), claWhite);
  EXPECT_EQ(light.Specular(), claWhite);
  EXPECT_EQ(light.Ambient(), 0xFF202020u);
  EXPECT_EQ(light.ConstantAttenuation(), 1);
  EXPECT_EQ(light.SpotCutOff(), 180);
  EXPECT_EQ(light.Position().Point(), (TPoint3D{-10.4954071044922f, -6.10161447525024f, 0}));
  EXPECT_EQ(light.RotationAngle().Point(), (TPoint3D{-20.4912719726563f, 0, 0}));
  EXPECT_EQ(light.Quaternion(), (TQuaternion3D{{-0.177868619561195f, 0, 0}, 0.984054327011108f}));
  // Its light travels along its turned +Z, 0.49 degrees off the camera's (0, sin 20, cos 20).
  const TPoint3D direction = light.AbsoluteDirection();
  ExpectPointNear(direction, {0, 0.35006f, 0.93673f}, 5e-5f);
  // In the plane x = 0 both: the angle between them is that of their slopes.
  const double offDeg = (std::atan2(direction.Y, direction.Z) - 20 * M_PI / 180) * 180 / M_PI;
  EXPECT_NEAR(offDeg, 0.49, 0.005);
}

struct TShaftCase {
  TCylinder* TfrmMain::*shaft;
  TPoint3D localY;  // where the tube's own axis points
};

TEST_F(SceneDescription, EachShaftRunsFromMinus7To7WithItsLocalYTurnedAsStored) {
  const TShaftCase cases[] = {{&TfrmMain::CylinderY, {0, 1, 0}},
                              {&TfrmMain::CylinderX, {-1, 0, 0}},
                              {&TfrmMain::CylinderZ, {0, 0, 1}}};
  for (const auto& c : cases) {
    const TMatrix3D& m = (form.*c.shaft)->LocalMatrix();
    SCOPED_TRACE(testing::Message()
                 << "local +Y toward " << c.localY.X << ", " << c.localY.Y << ", " << c.localY.Z);
    ExpectPointNear(TransformVector({0, 1, 0}, m), c.localY, 1e-6f);
    ExpectPointNear(TransformPoint({0, 7, 0}, m), c.localY * 7, 1e-5f);
    ExpectPointNear(TransformPoint({0, -7, 0}, m), c.localY * -7, 1e-5f);
  }
}

TEST_F(SceneDescription, ShaftsAndHeadsAreOpaqueLabelsAndArrowsHalfTransparent) {
  for (const TControl3D* solid : std::initializer_list<const TControl3D*>{
           form.CylinderX, form.CylinderY, form.CylinderZ, form.ConeX, form.ConeY, form.ConeZ})
    EXPECT_EQ(solid->AbsoluteOpacity(), 1);
  for (const TControl3D* half : std::initializer_list<const TControl3D*>{
           form.Text3DX, form.Text3DY, form.Text3DZ, form.Text3DX_M, form.Text3DY_M, form.Text3DZ_M,
           form.Path3DX, form.Path3DY, form.Path3DZ})
    EXPECT_EQ(half->AbsoluteOpacity(), 0.5f);
}

struct TLabelCase {
  TText3D* TfrmMain::*label;
  TPoint3D frontFaces;
};

TEST_F(SceneDescription, EachLabelIs3HundredthsThickAboutItsPlane) {
  const TLabelCase cases[] = {
      {&TfrmMain::Text3DX, {0, 0, -1}}, {&TfrmMain::Text3DX_M, {0, 0, -1}},
      {&TfrmMain::Text3DY, {-1, 0, 0}}, {&TfrmMain::Text3DY_M, {-1, 0, 0}},
      {&TfrmMain::Text3DZ, {0, -1, 0}}, {&TfrmMain::Text3DZ_M, {0, -1, 0}},
  };
  for (const auto& c : cases) {
    const TText3D& label = *(form.*c.label);
    SCOPED_TRACE(label.Text().toStdString());
    const float plane = Dot(label.Position().Point(), c.frontFaces);
    float nearest = 1e9f, farthest = -1e9f;
    for (const TSurface& surface : label.Surfaces()) {
      for (const TPoint3D& p : surface.Mesh.Positions) {
        const float along = Dot(TransformPoint(p, label.LocalMatrix()), c.frontFaces) - plane;
        nearest = std::min(nearest, along);
        farthest = std::max(farthest, along);
      }
    }
    // The front cap lies toward the side it faces.
    EXPECT_NEAR(farthest, 0.015f, 1e-6f);
    EXPECT_NEAR(nearest, -0.015f, 1e-6f);
  }
}

struct TFlatnessCase {
  TPath3D* TfrmMain::*arrow;
  std::size_t flatPoints;
};

TEST_F(SceneDescription, TheXArrowHasTheCoarsestCurvesAndTheYArrowTheSmoothest) {
  // From coarsest to smoothest.
  const TFlatnessCase cases[] = {
      {&TfrmMain::Path3DX, 166}, {&TfrmMain::Path3DZ, 313}, {&TfrmMain::Path3DY, 627}};
  std::size_t previousWalls = 0;
  for (const auto& c : cases) {
    const TPath3D& arrow = *(form.*c.arrow);
    EXPECT_EQ(FlattenOutline(arrow.Path(), arrow.Flatness()).PointCount(), c.flatPoints);
    const std::size_t walls = arrow.Surfaces().at(2).Mesh.TriangleCount();
    EXPECT_GT(walls, previousWalls);
    previousWalls = walls;
  }
}

}  // namespace
}  // namespace merovin
