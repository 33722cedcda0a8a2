#include <gtest/gtest.h>

#include <QTest>
#include <cmath>
#include <utility>

#include "HandClock.h"
#include "ImageCheck.h"
#include "RenderAfter.h"
#include "frmuMain.h"

namespace merovin {
namespace {

// The main form on a hand-driven animation clock, shown on the test screen.
class MainForm : public testing::Test {
 protected:
  void SetUp() override {
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  }

  void Tick(int count, int ms = 30) {
    for (int i = 0; i < count; ++i)
      hand.Advance(ms);
  }

  // Drags a dial with the left button from one point to another in its own coordinates.
  void Drag(QWidget* dial, QPoint from, QPoint to) {
    QTest::mousePress(dial, Qt::LeftButton, {}, from);
    QTest::mouseMove(dial, to);
    QTest::mouseRelease(dial, Qt::LeftButton, {}, to);
  }

  template <class TChange>
  QImage RenderAfter(TChange&& change) {
    return merovin::RenderAfter(*form.Viewport3D1, std::forward<TChange>(change));
  }

  THandClock hand;
  TfrmMain form{hand.clock};
};

TEST_F(MainForm, TheBarKeepsItsHeightAndItsControlsTheirPlacesOnResize) {
  for (const QSize size : {QSize(688, 552), QSize(900, 700), QSize(500, 400)}) {
    SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
    form.resize(size);
    EXPECT_EQ(form.Layout1->geometry(), QRect(0, size.height() - 50, size.width(), 50));
    EXPECT_EQ(form.Viewport3D1->size(), QSize(size.width(), size.height() - 50));
    EXPECT_EQ(form.ArcDial_X->geometry(), QRect(8, 12, 30, 30));
    EXPECT_EQ(form.ArcDial_Y->geometry(), QRect(48, 12, 30, 30));
    EXPECT_EQ(form.ArcDial_Z->geometry(), QRect(88, 12, 30, 30));
    EXPECT_EQ(form.Button1->geometry(), QRect(144, 12, 145, 29));
  }
}

TEST_F(MainForm, ADialDragTurnsTheFrameAndTheButtonBringsItBackExactly) {
  Drag(form.ArcDial_X, {29, 15}, {15, 0});
  EXPECT_EQ(form.ArcDial_X->Value(), 90);
  Drag(form.ArcDial_Z, {29, 15}, {0, 15});
  EXPECT_EQ(form.ArcDial_Z->Value(), -180);
  EXPECT_EQ(form.Dummy1->RotationAngle().Point(), (TPoint3D{90, 0, -180}));
  EXPECT_EQ(form.Dummy1->Quaternion(),
            StepQuaternion(90, {1, 0, 0}) * StepQuaternion(-180, {0, 0, 1}));

  QTest::mouseClick(form.Button1, Qt::LeftButton);
  Tick(16);
  EXPECT_NE(form.Dummy1->Quaternion(), kIdentityQuaternion);
  Tick(1);
  EXPECT_EQ(form.Dummy1->Quaternion(), kIdentityQuaternion);
  EXPECT_EQ(form.Dummy1->LocalMatrix(), kIdentityMatrix);
  EXPECT_FALSE(form.FloatAnimationX->Running());
}

TEST_F(MainForm, TabFromTheStartReachesTheButtonAndSpaceStartsTheReset) {
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  Drag(form.ArcDial_Y, {29, 15}, {15, 29});
  EXPECT_EQ(form.ArcDial_Y->Value(), -90);
  EXPECT_FALSE(form.Button1->hasFocus());
  QTest::keyClick(&form, Qt::Key_Tab);
  EXPECT_TRUE(form.Button1->hasFocus());
  QTest::keyClick(form.Button1, Qt::Key_Space);
  EXPECT_TRUE(form.FloatAnimationY->Running());
  Tick(17);
  EXPECT_EQ(form.ArcDial_Y->Value(), 0);
  EXPECT_EQ(form.Dummy1->Quaternion(), kIdentityQuaternion);
}

enum class TFamily { Blue, Green, Red, None };

void PrintTo(TFamily family, std::ostream* os) {
  constexpr const char* kNames[] = {"blue", "green", "red", "none"};
  *os << kNames[static_cast<int>(family)];
}

// Which channel stands out of a pixel, if any.
TFamily FamilyOf(QRgb p) {
  const int r = qRed(p), g = qGreen(p), b = qBlue(p);
  if (b > r + 40 && b > g + 40)
    return TFamily::Blue;
  if (g > r + 40 && g > b + 40)
    return TFamily::Green;
  if (r > g + 40 && r > b + 40)
    return TFamily::Red;
  return TFamily::None;
}

struct TPixelCase {
  const char* what;
  QPoint at;
  TFamily family;
  bool opaque;  // drawn by a shaft or a head, not blended with what lies behind
};

TEST_F(MainForm, TheViewShowsTheFrameAtZeroDialAngles) {
  TImageCheck view(FirstPicture(*form.Viewport3D1));
  ASSERT_EQ(view.Image().size(), QSize(688, 502));
  const TPixelCase cases[] = {
      {"X head, short of its apex", {612, 251}, TFamily::Blue, true},
      {"beyond the X head's apex", {621, 251}, TFamily::None, false},
      {"Y head, short of its apex", {344, 469}, TFamily::Green, true},
      {"beyond the Y head's apex", {344, 478}, TFamily::None, false},
      // The Z head faces the viewer with its base, right of the Y shaft passing in front of it.
      {"Z head's base", {354, 196}, TFamily::Red, true},
      {"Y shaft before the Z head", {344, 188}, TFamily::Green, true},
      {"X shaft", {450, 251}, TFamily::Blue, true},
      {"-Z shaft", {344, 330}, TFamily::Red, true},
      {"-Y shaft", {344, 100}, TFamily::Green, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QRgb p = view.Pixel(c.at);
    EXPECT_EQ(FamilyOf(p), c.family);
    // Lit in its axis colour alone, the two other channels stay low; drawn at half strength over
    // white they would be near 128.
    if (c.opaque) {
      EXPECT_LT(std::min({qRed(p), qGreen(p), qBlue(p)}), 40) << std::hex << p;
    }
  }
  EXPECT_EQ(view.Pixel(5, 5), 0xFFFFFFFFu);
}

TEST_F(MainForm, MovingLight1ChangesNothingTurningItChangesTheLighting) {
  const QImage before = FirstPicture(*form.Viewport3D1);
  {
    TImageCheck moved(RenderAfter([&] {
                        form.Light1->Position().SetPoint({40, -30, 25});
                      }),
                      "moved");
    moved.ExpectSameAs(before);
  }
  TImageCheck turned(RenderAfter([&] { form.Light1->RotationAngle().SetX(-60); }), "turned");
  // The X head's face toward the viewer takes the light from another side.
  const QRgb head = turned.Pixel(600, 251);
  EXPECT_GE(std::abs(qBlue(head) - qBlue(before.pixel(600, 251))), 20) << std::hex << head;
}

TEST_F(MainForm, LabelsShowAtHalfStrength) {
  TImageCheck check(FirstPicture(*form.Viewport3D1));
  const QImage& view = check.Image();
  // "+X" spans x 9 to 11, y -0.5 to 0.5 in the plane z = 0; lit blue at half over white keeps red
  // and green near half. Only the strokes' inner pixels count: an edge pixel is blended with the
  // white by how much of it the stroke covers (a quarter of the samples gives 223, three 159).
  int labelPixels = 0;
  for (int y = 236; y <= 266; ++y) {
    for (int x = 625; x <= 680; ++x) {
      const QRgb p = view.pixel(x, y);
      if (qBlue(p) - qRed(p) < 110)
        continue;
      ++labelPixels;
      EXPECT_NEAR(qRed(p), 128, 8) << x << ", " << y;
      EXPECT_NEAR(qGreen(p), 128, 8) << x << ", " << y;
    }
  }
  EXPECT_GT(labelPixels, 20);
}

// How much greener than red a pixel is: none for white and the grid's greys, some for the thin,
// half-transparent green rims, which cover only part of a pixel.
int GreenTint(QRgb p) {
  return qGreen(p) - qRed(p);
}

TEST_F(MainForm, TheYArrowIsHollowBetweenItsRims) {
  TImageCheck view(FirstPicture(*form.Viewport3D1));
  // Local (-1.6, 0) of the Y arrow, halfway between its rims, lands at (1.6, 6, 0), pixel
  // (388, 405); its inner rim, about local x = -1.45, at (383.8, 405) and its outer rim, x = -2, at
  // (399.0, 405).
  const QRgb middle = view.Pixel(388, 405);
  EXPECT_EQ(qRed(middle), qGreen(middle));
  EXPECT_EQ(qGreen(middle), qBlue(middle));
  // How green one rim pixel comes out depends on the driver's sampling (4 samples or 1: a rim
  // thinner than a pixel lands in a sample or misses it) and on the grid lines that cross it, so
  // take the greenest of the rows 403 to 407, through which each rim runs near those places.
  const auto greenest = [&view](int fromX, int toX) {
    int most = 0;
    for (int y = 403; y <= 407; ++y) {
      for (int x = fromX; x <= toX; ++x)
        most = std::max(most, GreenTint(view.Pixel(x, y)));
    }
    return most;
  };
  EXPECT_GE(greenest(380, 386), 10) << "inner rim";
  EXPECT_GE(greenest(396, 402), 10) << "outer rim";
}

TEST_F(MainForm, ADialTurnAndTheResetEachShowInThePictureTheyAskFor) {
  const QPoint yHead(344, 469);
  EXPECT_EQ(FamilyOf(FirstPicture(*form.Viewport3D1).pixel(yHead)), TFamily::Green);
  // A quarter turn about X carries +Y to +Z: the Y head leaves its place.
  const QImage turned = RenderAfter([&] { Drag(form.ArcDial_X, {29, 15}, {15, 0}); });
  EXPECT_NE(FamilyOf(turned.pixel(yHead)), TFamily::Green);
  QTest::mouseClick(form.Button1, Qt::LeftButton);
  EXPECT_EQ(FamilyOf(RenderAfter([&] { Tick(17); }).pixel(yHead)), TFamily::Green);
}

}  // namespace
}  // namespace merovin
