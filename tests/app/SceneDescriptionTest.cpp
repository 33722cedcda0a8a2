/*
 * Builds the main form on a hand-driven clock and compares its stored scene with the expected one:
 * the component tree and its order, the light, the shafts, heads, labels and arrows. Geometry is
 * checked by sending known local points through a component's local or absolute matrix and
 * comparing where they land. Tables of cases name the form's fields by pointer to member, so one
 * loop covers the X, Y and Z variants. One test turns the dials, which drive Dummy1, and checks
 * that its children follow.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "AppTesting.h"
#include "ConeMesh.h"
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

// Each coordinate is held to the tolerance by itself, so a failure tells which axis is off. The
// failure is reported inside this helper; where a calling loop sets a SCOPED_TRACE, that tells the
// case.
void ExpectPointNear(const TPoint3D& actual, const TPoint3D& expected, float tolerance) {
  EXPECT_NEAR(actual.X, expected.X, tolerance);
  EXPECT_NEAR(actual.Y, expected.Y, tolerance);
  EXPECT_NEAR(actual.Z, expected.Z, tolerance);
}

TEST_F(SceneDescription, EveryFieldHoldsAComponentOfItsOwnInItsPlace) {
  const void* fields[] = {
      form.Viewport3D1,     form.Light1,          form.Dummy1,          form.CylinderY,
      form.CylinderX,       form.CylinderZ,       form.ConeY,           form.ConeX,
      form.ConeZ,           form.Text3DX,         form.Text3DY,         form.Text3DZ,
      form.Text3DX_M,       form.Text3DY_M,       form.Text3DZ_M,       form.Path3DZ,
      form.Path3DY,         form.Path3DX,         form.Grid3D1,         form.Layout1,
      form.ArcDial_X,       form.Label_X,         form.FloatAnimationX, form.ArcDial_Y,
      form.Label_Y,         form.FloatAnimationY, form.ArcDial_Z,       form.Label_Z,
      form.FloatAnimationZ, form.Button1,         form.StyleBook1};
  // The set merges equal addresses, so one component held by two of the 31 fields leaves 30
  // entries.
  const std::set<const void*> distinct(std::begin(fields), std::end(fields));
  EXPECT_EQ(distinct.size(), std::size(fields)) << "two fields hold the same component";
  // A single null field would still count as one distinct address, so the size alone does not rule
  // it out.
  EXPECT_EQ(distinct.count(nullptr), 0u);
  // Nothing more is made than the fields hold, and each sits under its described parent.
  EXPECT_EQ(form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly),
            (QList<QWidget*>{form.Viewport3D1, form.Layout1, &form.TakeAway->Menu()}));
  EXPECT_FALSE(form.TakeAway->Menu().isVisible());
  // Qt lists children in the order they were added, so the expected list fixes that order as well
  // as the parent.
  EXPECT_EQ(form.Layout1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly),
            (QList<QWidget*>{form.ArcDial_X, form.ArcDial_Y, form.ArcDial_Z, form.Button1}));
  const std::pair<const TArcDial*, QWidget*> dialLabels[] = {{form.ArcDial_X, form.Label_X},
                                                             {form.ArcDial_Y, form.Label_Y},
                                                             {form.ArcDial_Z, form.Label_Z}};
  for (const auto& [dial, label] : dialLabels)
    EXPECT_EQ(dial->findChildren<QWidget*>(), QList<QWidget*>{label});

  const auto viewChildren = form.Viewport3D1->Children();
  ASSERT_EQ(viewChildren.size(), 3u);
  EXPECT_EQ(viewChildren[0].get(), form.Light1);
  EXPECT_EQ(viewChildren[1].get(), form.Dummy1);
  EXPECT_EQ(viewChildren[2].get(), form.Grid3D1);
  const TControl3D* frameOrder[] = {form.CylinderY, form.CylinderX, form.CylinderZ, form.ConeY,
                                    form.ConeX,     form.ConeZ,     form.Text3DX,   form.Text3DY,
                                    form.Text3DZ,   form.Text3DX_M, form.Text3DY_M, form.Text3DZ_M,
                                    form.Path3DZ,   form.Path3DY,   form.Path3DX};
  const auto frameChildren = form.Dummy1->Children();
  ASSERT_EQ(frameChildren.size(), std::size(frameOrder));
  for (std::size_t i = 0; i < std::size(frameOrder); ++i)
    EXPECT_EQ(frameChildren[i].get(), frameOrder[i]) << "child " << i;
  EXPECT_FALSE(form.Dummy1->HitTest());
  EXPECT_EQ(form.Button1->Text(), "Default Position");
  EXPECT_EQ(form.Caption(), "Merovin");
}

// Zero angles do not prove an unturned frame: Dummy1's quaternion is a product of steps in the
// order they were taken, so it is checked by itself.
TEST_F(SceneDescription, StartsInTheStoredOrientationWithNothingTurned) {
  EXPECT_EQ(form.Dummy1->Quaternion(), kIdentityQuaternion);
  EXPECT_EQ(form.Dummy1->RotationAngle().Point(), (TPoint3D{0, 0, 0}));
  for (const TArcDial* dial : {form.ArcDial_X, form.ArcDial_Y, form.ArcDial_Z}) {
    EXPECT_EQ(dial->Value(), 0);
    EXPECT_EQ(dial->Frequency(), 10);
  }
  for (const TFloatAnimation* reset :
       {form.FloatAnimationX, form.FloatAnimationY, form.FloatAnimationZ}) {
    EXPECT_FALSE(reset->Running());
  }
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
  // The same turn as the angle above, by its half: in degrees, sin(-20.49127 / 2) = -0.17787 and
  // cos(-20.49127 / 2) = 0.98405.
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

// The X shaft's local +Y points to scene -X. Both ends lie 7 from the origin, so the tube covers
// the same stretch either way; the sign is pinned as part of the stored turn.
TEST_F(SceneDescription, EachShaftRunsFromMinus7To7WithItsLocalYTurnedAsStored) {
  const TShaftCase cases[] = {{&TfrmMain::CylinderY, {0, 1, 0}},
                              {&TfrmMain::CylinderX, {-1, 0, 0}},
                              {&TfrmMain::CylinderZ, {0, 0, 1}}};
  for (const auto& c : cases) {
    const TMatrix3D& m = (form.*c.shaft)->LocalMatrix();
    SCOPED_TRACE(testing::Message()
                 << "local +Y toward " << c.localY.X << ", " << c.localY.Y << ", " << c.localY.Z);
    // TransformVector leaves out the translation and so shows the turn alone; the two end points
    // after it also prove that the shaft is centred on the origin. For CylinderX, (0, 7, 0) lands
    // at (-7, 0, 0).
    ExpectPointNear(TransformVector({0, 1, 0}, m), c.localY, 1e-6f);
    ExpectPointNear(TransformPoint({0, 7, 0}, m), c.localY * 7, 1e-5f);
    ExpectPointNear(TransformPoint({0, -7, 0}, m), c.localY * -7, 1e-5f);
  }
}

TEST_F(SceneDescription, ShaftsAndHeadsAreOpaqueLabelsAndArrowsHalfTransparent) {
  // The element type has to be spelled out: a plain braced list of TCylinder* and TCone* gives the
  // loop no common type to deduce.
  for (const TControl3D* solid : std::initializer_list<const TControl3D*>{
           form.CylinderX, form.CylinderY, form.CylinderZ, form.ConeX, form.ConeY, form.ConeZ})
    EXPECT_EQ(solid->AbsoluteOpacity(), 1);
  for (const TControl3D* half : std::initializer_list<const TControl3D*>{
           form.Text3DX, form.Text3DY, form.Text3DZ, form.Text3DX_M, form.Text3DY_M, form.Text3DZ_M,
           form.Path3DX, form.Path3DY, form.Path3DZ})
    EXPECT_EQ(half->AbsoluteOpacity(), 0.5f);
}

struct THeadCase {
  TCone* TfrmMain::*head;
  TPoint3D apex, baseCentre, firstCorner;
};

// Apex and base centre fix where a head sits and points but not its spin about its own axis; the
// first corner fixes that. ConeX runs from 7, where its shaft ends, to 9.
TEST_F(SceneDescription, HeadsSitOnTheShaftsPointingOutward) {
  const THeadCase cases[] = {
      {&TfrmMain::ConeX, {9, 0, 0}, {7, 0, 0}, {7, 1, 0}},
      {&TfrmMain::ConeY, {0, 9, 0}, {0, 7, 0}, {-1, 7, 0}},
      {&TfrmMain::ConeZ, {0, 0, 9}, {0, 0, 7}, {1, 0, 7}},
  };
  const TMesh3D mesh = BuildCone(2, 2, 2, 3, 1, 1);
  for (const auto& c : cases) {
    const TCone& head = *(form.*c.head);
    const TMatrix3D& m = head.AbsoluteMatrix();
    // In the cone's own space the apex is at Y = -1 and the base at Y = +1, so a head points along
    // its local -Y.
    ExpectPointNear(TransformPoint({0, -1, 0}, m), c.apex, 1e-5f);
    ExpectPointNear(TransformPoint({0, 1, 0}, m), c.baseCentre, 1e-5f);
    ExpectPointNear(TransformPoint({1, 1, 0}, m), c.firstCorner, 1e-5f);
    EXPECT_EQ(head.Meshes().front().Positions, mesh.Positions);
  }
}

struct TLabelCase {
  TText3D* TfrmMain::*label;
  TPoint3D centre, readsToward, textUp, frontFaces;
};

// Each label reads along its own axis and spans 1 to either side of its centre: Text3DX goes from
// 9, the tip of ConeX, to 11, and Text3DX_M from -9 to -7, the end of the shaft.
const TLabelCase kLabels[] = {
    {&TfrmMain::Text3DX, {10, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 0, -1}},
    {&TfrmMain::Text3DX_M, {-8, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 0, -1}},
    {&TfrmMain::Text3DY, {0, 10, 0}, {0, 1, 0}, {0, 0, -1}, {-1, 0, 0}},
    {&TfrmMain::Text3DY_M, {0, -8, 0}, {0, 1, 0}, {0, 0, -1}, {-1, 0, 0}},
    {&TfrmMain::Text3DZ, {0, 0, 10}, {0, 0, 1}, {-1, 0, 0}, {0, -1, 0}},
    {&TfrmMain::Text3DZ_M, {0, 0, -8}, {0, 0, 1}, {-1, 0, 0}, {0, -1, 0}},
};

TEST_F(SceneDescription, EachLabelStandsAtItsPlaceFacingItsWay) {
  for (const auto& c : kLabels) {
    const TText3D& label = *(form.*c.label);
    SCOPED_TRACE(label.Text().toStdString());
    const TMatrix3D& m = label.AbsoluteMatrix();
    ExpectPointNear(label.AbsolutePosition(), c.centre, 1e-5f);
    // A box of 20 x 10 label units at scale 0.1 spans 2 x 1 scene units.
    ExpectPointNear(TransformVector({10, 0, 0}, m), c.readsToward, 1e-5f);
    ExpectPointNear(TransformVector({0, -10, 0}, m), c.textUp, 1e-5f);
    // The scale shrinks the unit vector to 0.1; dividing by it gives the length 1 that the
    // comparison needs.
    ExpectPointNear(TransformVector({0, 0, -1}, m) * (1 / label.Scale().X()), c.frontFaces, 1e-5f);
  }
}

TEST_F(SceneDescription, EachLabelIs3HundredthsThickAboutItsPlane) {
  for (const auto& c : kLabels) {
    const TText3D& label = *(form.*c.label);
    SCOPED_TRACE(label.Text().toStdString());
    // The plane's offset along its own facing direction: 0 for these labels, whose centres lie on
    // an axis square to that direction. The vertex distances below are measured from it.
    const float plane = Dot(label.Position().Point(), c.frontFaces);
    // Starting values far outside the label: the first vertex replaces both, and a label without
    // vertices would fail the checks.
    float nearest = 1e9f, farthest = -1e9f;
    for (const TMesh3D& mesh : label.Meshes()) {
      for (const TPoint3D& p : mesh.Positions) {
        const float along = Dot(TransformPoint(p, label.LocalMatrix()), c.frontFaces) - plane;
        nearest = std::min(nearest, along);
        farthest = std::max(farthest, along);
      }
    }
    EXPECT_NEAR(farthest, 0.015f, 1e-6f);
    EXPECT_NEAR(nearest, -0.015f, 1e-6f);
    // The front cap (surface 0) lies on the side it faces.
    for (const TPoint3D& p : label.Meshes().at(0).Positions)
      ASSERT_NEAR(Dot(TransformPoint(p, label.LocalMatrix()), c.frontFaces) - plane, 0.015f, 1e-6f);
  }
}

// Turned through its dials, the frame carries its children along without changing them.
TEST_F(SceneDescription, ChildrenMoveRigidlyWithDummy1) {
  std::vector<TMatrix3D> locals;
  for (const auto& child : form.Dummy1->Children())
    locals.push_back(child->LocalMatrix());
  form.ArcDial_X->SetValue(90);
  form.ArcDial_Y->SetValue(-130);
  const TMatrix3D& turn = form.Dummy1->AbsoluteMatrix();
  // Without a real turn the products below would equal the local matrices and prove nothing.
  EXPECT_NE(turn, kIdentityMatrix);
  std::size_t i = 0;
  for (const auto& child : form.Dummy1->Children()) {
    EXPECT_EQ(child->LocalMatrix(), locals[i++]);
    // The child's own placement comes first and the frame's turn second; matrix products do not
    // commute.
    EXPECT_EQ(child->AbsoluteMatrix(), child->LocalMatrix() * turn);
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
  // Each arrow is compared with the one before, so the cases must stay in this order; the 0 makes
  // the first one need at least one triangle.
  std::size_t previousWalls = 0;
  for (const auto& c : cases) {
    const TPath3D& arrow = *(form.*c.arrow);
    EXPECT_EQ(FlattenOutline(arrow.Path(), arrow.Flatness()).PointCount(), c.flatPoints);
    const std::size_t walls = arrow.Meshes().at(2).TriangleCount();
    EXPECT_GT(walls, previousWalls);
    previousWalls = walls;
  }
}

}  // namespace
}  // namespace merovin
