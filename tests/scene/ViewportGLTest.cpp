#include <gmock/gmock.h>

#include <QPaintEvent>
#include <QSignalSpy>
#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "Grid3D.h"
#include "ImageCheck.h"
#include "Light.h"
#include "ViewportFixture.h"

namespace merovin {
namespace {

// Multisampled edges and 8-bit rounding of blended channels leave flat colours a few units off.
constexpr int kChannelTolerance = 3;

void ExpectColorNear(QRgb actual, QRgb expected, int tolerance = kChannelTolerance) {
  EXPECT_NEAR(qRed(actual), qRed(expected), tolerance) << std::hex << actual << " vs " << expected;
  EXPECT_NEAR(qGreen(actual), qGreen(expected), tolerance)
      << std::hex << actual << " vs " << expected;
  EXPECT_NEAR(qBlue(actual), qBlue(expected), tolerance)
      << std::hex << actual << " vs " << expected;
}

// The centre of the pixels that differ from white.
QPointF CentroidOfMarks(const QImage& image) {
  double sumX = 0, sumY = 0;
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != 0xFFFFFFFF) {
        sumX += x + 0.5;
        sumY += y + 0.5;
        ++count;
      }
    }
  }
  return count ? QPointF(sumX / count, sumY / count) : QPointF(-1, -1);
}

TMaterial Unlit(TAlphaColor color) {
  TMaterial material;
  material.SetDiffuse(color);
  material.SetLighting(false);
  return material;
}

std::unique_ptr<TTestShape> MarkerAt(const TPoint3D& p) {
  auto marker = std::make_unique<TTestShape>(SquareFacingMinusZ(0.05f), Unlit(0xFFFF0000));
  marker->Load({.Position = p});
  marker->SetTwoSide(true);
  return marker;
}

TEST_F(ViewportFixture, ClearsToItsColourWhiteByDefault) {
  Show(688, 502);
  const QImage white = FirstPicture();
  ASSERT_EQ(white.size(), QSize(688, 502));
  const QImage blue = RenderAfter([&] { viewport->SetColor(0xFF3060C0); });
  for (const QPoint p : {QPoint(0, 0), QPoint(687, 501), QPoint(344, 251), QPoint(10, 400)}) {
    EXPECT_EQ(white.pixel(p), 0xFFFFFFFF);
    EXPECT_EQ(blue.pixel(p), 0xFF3060C0);
  }
}

struct ProjectionCase {
  TPoint3D point;
  QPointF pixel;
};

TEST_F(ViewportFixture, PointsLandWhereTheDefaultCameraPutsThem) {
  Show(688, 502);
  const ProjectionCase cases[] = {
      {{0, 0, 0}, {344, 251}},      {{7, 0, 0}, {556.1, 251.0}}, {{-7, 0, 0}, {131.9, 251.0}},
      {{0, 7, 0}, {344.0, 429.0}},  {{0, -7, 0}, {344.0, 24.6}}, {{0, 0, 7}, {344.0, 196.4}},
      {{0, 0, -7}, {344.0, 359.1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.point.X << ", " << c.point.Y << ", " << c.point.Z);
    TTestShape* marker = nullptr;
    const QPointF centre = CentroidOfMarks(RenderAfter([&] { marker = Add(MarkerAt(c.point)); }));
    // The marker covers a few pixels; its centre falls within half a pixel of the point.
    EXPECT_NEAR(centre.x(), c.pixel.x(), 0.6);
    EXPECT_NEAR(centre.y(), c.pixel.y(), 0.6);
    marker->SetVisible(false);
  }
}

TEST_F(ViewportFixture, ATallerViewShowsTheSceneLargerAWiderOneShowsMore) {
  const struct {
    int width, height;
    double offsetOf3;  // pixels from the centre to (3, 0, 0)
  } cases[] = {{688, 502, 90.9}, {688, 1004, 181.8}, {1200, 502, 90.9}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    Show(c.width, c.height);
    const QImage image = RenderAfter([&] { Add(MarkerAt({3, 0, 0})); });
    ASSERT_EQ(image.size(), QSize(c.width, c.height));
    const QPointF centre = CentroidOfMarks(image);
    EXPECT_NEAR(centre.x() - c.width / 2.0, c.offsetOf3, 0.6);
    window.reset();
  }
}

TEST_F(ViewportFixture, GridLinesBlendOverWhite) {
  // At 687 x 501 the grid's lines through the origin fall on pixel centres.
  Show(687, 501);
  auto grid = std::make_unique<TGrid3D>();
  grid->Load({.Width = 100, .Height = 100, .Depth = 0.001f});
  grid->SetMarks(1);
  grid->SetLineColor(0x50505050);
  Add(std::move(grid));
  // A second grid one unit lower puts an ordinary line (v = 1) where the first has its centre line.
  auto shifted = std::make_unique<TGrid3D>();
  shifted->Load({.Position = {0, -1, 0}, .Width = 100, .Height = 100, .Depth = 0.001f});
  shifted->SetMarks(1);
  shifted->SetLineColor(0x50505050);
  TGrid3D* lower = Add(std::move(shifted));

  // Between the slanted lines x = -8 and x = -7.
  const int column = static_cast<int>(ProjectToPixel({-7.5f, 0, 0}, 687, 501).x());
  ExpectColorNear(RenderAfter([&] { lower->SetVisible(false); }).pixel(column, 250), 0xFF919191);
  const QImage firstHidden = RenderAfter([&] {
    lower->SetVisible(true);
    viewport->Children()[0]->SetVisible(false);
  });
  ExpectColorNear(firstHidden.pixel(column, 250), 0xFFAFAFAF);
}

TEST(GridLines, FollowTheMarkRuleAndDrawTheCentreLinesTwice) {
  const auto lines = BuildGridLines(100, 100, 1, 1, 0x50505050);
  ASSERT_EQ(lines.size(), 2u * 200);  // v = 0 .. 49, two lines each way
  EXPECT_TRUE(std::all_of(lines.begin(), lines.end(),
                          [](const TLineVertex& v) { return v.Color == 0xA0505050; }));
  EXPECT_EQ(lines[0].Position, (TPoint3D{0, -50, 0}));
  EXPECT_EQ(lines[2].Position, (TPoint3D{-0.0f, -50, 0}));
  EXPECT_EQ(lines[398].Position, (TPoint3D{-50, -49, 0}));

  const auto quarters = BuildGridLines(2, 2, 0.5f, 1, 0x50505050);
  ASSERT_EQ(quarters.size(), 2u * 8);
  EXPECT_EQ(quarters[0].Color, 0xA0505050u);  // v = 0
  EXPECT_EQ(quarters[4].Color, 0x50505050u);  // v = 0.5
}

// The lit colour of one vertex, straight from the lighting rule.
QRgb LitColor(const TPoint3D& position, const TPoint3D& normal, const TPoint3D& lightDirection,
              const TMaterial& material, TAlphaColor lightAmbient) {
  const auto md = ToFloats(material.Diffuse()), ma = ToFloats(material.Ambient()),
             ms = ToFloats(material.Specular()), la = ToFloats(lightAmbient);
  const double d = std::max(0.0, -double(Dot(normal, lightDirection)));
  const TPoint3D e = position * (-1 / Length(position));
  const TPoint3D h = (e + lightDirection) * (1 / Length(e + lightDirection));
  const double s =
      d > 0 ? std::pow(std::max(0.0, -double(Dot(normal, h))), material.Shininess()) : 0;
  int channels[3];
  for (int i = 0; i < 3; ++i) {
    const double value = la[i] * ma[i] + d * md[i] + s * ms[i];
    channels[i] = static_cast<int>(std::lround(std::clamp(value, 0.0, 1.0) * 255));
  }
  return qRgb(channels[0], channels[1], channels[2]);
}

struct LitFixture : ViewportFixture {
  void SetUp() override {
    Show(688, 502);
    auto light = std::make_unique<TLight>();
    light->SetLightType(TLightType::ltDirectional);
    light->SetAmbient(0xFF202020);
    light->Load({.RotationAngle = {-20.4912719726563f, 0, 0},
                 .Quanternion = {{-0.177868619561195f, 0, 0}, 0.984054327011108f}});
    lightDirection = light->AbsoluteDirection();
    light1 = Add(std::move(light));
  }
  TPoint3D lightDirection;
  TLight* light1 = nullptr;  // owned by the view
};

// A blue material that every term of the lighting rule colours.
TMaterial LitBlue() {
  TMaterial material;
  material.SetDiffuse(0xFF3070C0);
  material.SetAmbient(0xFF3070C0);
  material.SetSpecular(0xFFFFFFFF);
  return material;
}

// Small and off the origin, so the viewing vector hardly changes across it.
constexpr TPoint3D kLitCentre{1.5f, -1, -4};

TEST_F(LitFixture, ALitShapeShowsTheLightingRulesColourAndHalfOfItAtHalfOpacity) {
  const TMaterial material = LitBlue();
  const TPoint3D centre = kLitCentre;
  auto shape = std::make_unique<TTestShape>(SquareFacingMinusZ(0.1f), material);
  shape->Load({.Position = centre});
  TTestShape* square = nullptr;
  const QRgb expected = LitColor(centre, {0, 0, -1}, lightDirection, material, 0xFF202020);
  const QPoint pixel = ProjectToPixel(centre, 688, 502).toPoint();

  ExpectColorNear(RenderAfter([&] { square = Add(std::move(shape)); }).pixel(pixel), expected);

  const QRgb half =
      qRgb((qRed(expected) + 255) / 2, (qGreen(expected) + 255) / 2, (qBlue(expected) + 255) / 2);
  ExpectColorNear(RenderAfter([&] { square->SetOpacity(0.5f); }).pixel(pixel), half);
}

TEST_F(LitFixture, TiltingTheNormalChangesTheLightingAsTheRuleSays) {
  TMaterial material;
  material.SetDiffuse(0xFF808080);
  material.SetAmbient(0xFF000000);
  material.SetSpecular(0xFF000000);
  const TPoint3D centre{-2, 1, -3};
  TMesh3D mesh = SquareFacingMinusZ(0.1f);
  const TPoint3D tilted = TPoint3D{0.6f, 0, -0.8f};
  mesh.Normals.assign(4, tilted);
  auto shape = std::make_unique<TTestShape>(mesh, material);
  shape->Load({.Position = centre});
  const QRgb expected = LitColor(centre, tilted, lightDirection, material, 0xFF202020);
  const QImage image = RenderAfter([&] { Add(std::move(shape)); });
  ExpectColorNear(image.pixel(ProjectToPixel(centre, 688, 502).toPoint()), expected);
}

TEST_F(LitFixture, ADisabledLightLightsNothing) {
  TMaterial material = LitBlue();
  material.SetEmissive(0xFF102030);
  auto shape = std::make_unique<TTestShape>(SquareFacingMinusZ(0.1f), material);
  shape->Load({.Position = kLitCentre});
  const QPoint pixel = ProjectToPixel(kLitCentre, 688, 502).toPoint();
  const QImage lit = RenderAfter([&] { Add(std::move(shape)); });
  ASSERT_NE(lit.pixel(pixel), 0xFF102030u);
  // Only the material's own emissive colour is left.
  ExpectColorNear(RenderAfter([&] { light1->SetEnabled(false); }).pixel(pixel), 0xFF102030);
}

TEST_F(ViewportFixture, ABackFacingTriangleIsCulledUnlessTwoSided) {
  Show(688, 502);
  TMesh3D mesh = SquareFacingMinusZ(1);
  std::reverse(mesh.Indices.begin(), mesh.Indices.end());  // now facing away from the camera
  TTestShape* shape = nullptr;
  const QImage oneSided = RenderAfter([&] {
    shape = Add(std::make_unique<TTestShape>(mesh, Unlit(0xFF00FF00)));
    shape->Loaded();
  });
  EXPECT_EQ(oneSided.pixel(344, 251), 0xFFFFFFFF);
  EXPECT_EQ(RenderAfter([&] { shape->SetTwoSide(true); }).pixel(344, 251), 0xFF00FF00);
}

// A node that writes depth hides, behind it, what is drawn after it, even half transparent; one
// that writes none lets it show through.
TEST_F(ViewportFixture, WhatANodeHidesBehindItFollowsItsDepthWriting) {
  const struct {
    bool zWrite;
    QRgb seen;
  } cases[] = {{true, 0xFF7F7FFF}, {false, 0xFFFF0000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "ZWrite " << c.zWrite);
    Show(688, 502);
    auto front = std::make_unique<TTestShape>(SquareFacingMinusZ(1), Unlit(0xFF0000FF));
    front->Load({.Position = {0, 0, -2}, .Opacity = 0.5f});
    front->SetZWrite(c.zWrite);
    auto behind = std::make_unique<TTestShape>(SquareFacingMinusZ(2), Unlit(0xFFFF0000));
    behind->Loaded();
    const QImage image = RenderAfter([&] {
      Add(std::move(front));
      Add(std::move(behind));
    });
    ExpectColorNear(image.pixel(ProjectToPixel({0, 0, -2}, 688, 502).toPoint()), c.seen);
    ExpectColorNear(image.pixel(ProjectToPixel({1.5f, 0, 0}, 688, 502).toPoint()), 0xFFFF0000);
    window.reset();
  }
}

// Turned on without waiting for any picture, as a dragged dial turns it, at a size whose pictures
// take a while: the picture shown at the end is the one drawn at rest in that orientation.
TEST_F(ViewportFixture, TurnedWhilePicturesAreDrawnTheLastPictureIsTheOneAtRest) {
  Show(1920, 1080);
  TGrid3D* grid = Add(std::make_unique<TGrid3D>());
  grid->SetWidth(12);
  grid->SetHeight(12);
  grid->SetLineColor(0xFF000000);
  FirstPicture();
  QSignalSpy finished(viewport, &TRenderedView::PictureFinished);
  for (int step = 1; step <= 400 && (step < 40 || finished.count() < 3); ++step) {
    grid->RotationAngle().SetX(static_cast<float>(step) * 2.5f);
    grid->RotationAngle().SetY(static_cast<float>(step) * 1.5f);
    QTest::qWait(4);
  }
  EXPECT_GE(finished.count(), 3) << "pictures were drawn while the grid turned";
  ASSERT_TRUE(QTest::qWaitFor([&] { return !viewport->Busy(); }, 5000));
  const QImage last = viewport->Image().convertToFormat(QImage::Format_ARGB32);
  const QImage atRest = RenderAfter([&] { viewport->RequestRedraw(); });
  EXPECT_TRUE(last == atRest);
}

// Whether a picture of black lines on white has its lines' edges blended from several samples: a
// picture of one sample knows only white, black and the few greys of the grid's translucent marks
// over white or over each other.
bool HasBlendedEdges(const QImage& image) {
  std::set<int> greys;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x)
      greys.insert(qRed(image.pixel(x, y)));
  }
  return greys.size() > 8;
}

// While the frame turns, pictures are drawn with one sample per pixel; once it rests, the last
// one again with all of them.
TEST_F(ViewportFixture, WhileTheFrameTurnsItsPicturesHaveOneSampleAndAtRestAllOfThem) {
  Show(400, 300);
  TGrid3D* grid = Add(std::make_unique<TGrid3D>());
  grid->SetWidth(12);
  grid->SetHeight(12);
  grid->SetLineColor(0xFF000000);
  FirstPicture();
  std::vector<bool> blended;
  QObject::connect(viewport, &TRenderedView::PictureFinished, viewport,
                   [&] { blended.push_back(HasBlendedEdges(viewport->Image())); });
  for (int step = 1; step <= 40; ++step) {
    // Never edge-on, where the grid would vanish.
    grid->RotationAngle().SetX(static_cast<float>(step) * 0.5f);
    QTest::qWait(10);
  }
  ASSERT_TRUE(QTest::qWaitFor([&] { return !viewport->Busy(); }, 5000));
  ASSERT_GE(blended.size(), 3u);
  if (!blended.back())
    GTEST_SKIP() << "the device draws one sample per pixel at rest too";
  EXPECT_TRUE(std::find(blended.begin(), blended.end() - 1, false) != blended.end() - 1)
      << "no picture while the frame turned was drawn with one sample";
}

TEST_F(ViewportFixture, AViewSqueezedToNothingDrawsNoPictureAndKeepsItsLastOne) {
  Show(688, 502);
  const QImage full = RenderAfter([&] { Add(MarkerAt({0, 0, 0})); });
  for (const QSize squeezed : {QSize(688, 0), QSize(0, 502)}) {
    SCOPED_TRACE(testing::Message() << squeezed.width() << " x " << squeezed.height());
    viewport->resize(squeezed);
    QSignalSpy finished(viewport, &TViewport3D::PictureFinished);
    viewport->update();
    // A paint that reaches it all the same, as a window system may send one.
    QPaintEvent paint(QRect(QPoint(), squeezed));
    QCoreApplication::sendEvent(viewport, &paint);
    QCoreApplication::processEvents();
    EXPECT_EQ(finished.count(), 0);
    EXPECT_TRUE(viewport->Image().convertToFormat(QImage::Format_ARGB32) == full)
        << "the last finished picture is no longer the image";
  }
  TImageCheck grown(RenderAfter([&] { viewport->resize(688, 502); }), "grown");
  grown.ExpectSameAs(full);
}

TEST(Viewport3D, WithoutAUsableDeviceItsAreaSaysWhyOverTheBackgroundAndTheWindowGoesOn) {
  QSurfaceFormat impossible = TViewport3D::DefaultFormat();
  impossible.setVersion(9, 9);
  QWidget window;
  window.setAutoFillBackground(true);
  window.setPalette(QPalette(QColor(0xF1, 0xF1, 0xF1)));
  auto* viewport = new TViewport3D(&window, nullptr, impossible);
  viewport->setGeometry(0, 0, 400, 100);
  window.resize(400, 100);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_TRUE(QTest::qWaitFor([&] { return !viewport->DeviceAvailable(); }, 5000));
  // What was asked for, and what the device offered instead.
  EXPECT_THAT(
      viewport->Failure().toStdString(),
      testing::MatchesRegex("The 3D view needs OpenGL 9\\.9 core; found OpenGL [0-9]\\.[0-9]"));
  viewport->RequestRedraw();  // asks nothing of a device that is not there
  window.resize(500, 150);
  viewport->resize(500, 150);
  const QImage image = window.grab().toImage();
  int text = 0;
  for (int x = 0; x < 500; ++x) {
    EXPECT_EQ(image.pixel(x, 5), 0xFFF1F1F1u) << x;
    EXPECT_EQ(image.pixel(x, 145), 0xFFF1F1F1u) << x;
    text += image.pixel(x, 75) != 0xFFF1F1F1u;
  }
  EXPECT_GT(text, 20) << "no line of text across the view's middle";
  EXPECT_TRUE(viewport->Image().isNull());
  EXPECT_TRUE(window.isVisible());
}

}  // namespace
}  // namespace merovin
