#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions_3_3_Core>
#include <QTemporaryDir>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Grid3D.h"
#include "Light.h"
#include "SceneRenderer.h"
#include "ViewportFixture.h"

namespace merovin {
namespace {

// A context of its own drawing into a 200 x 200 image, so that nodes can come and go between
// pictures.
struct SceneRendererFixture : testing::Test {
  static constexpr int kSizePx = 200;

  void SetUp() override {
    surface.setFormat(TViewport3D::DefaultFormat());
    surface.create();
    context.setFormat(TViewport3D::DefaultFormat());
    ASSERT_TRUE(context.create() && context.makeCurrent(&surface));
    image = std::make_unique<QOpenGLFramebufferObject>(kSizePx, kSizePx,
                                                       QOpenGLFramebufferObject::Depth);
    ASSERT_TRUE(gl.initializeOpenGLFunctions());
    sceneRenderer = std::make_unique<TSceneRenderer>(gl);
  }

  void TearDown() override {
    sceneRenderer.reset();
    image.reset();
    context.doneCurrent();
  }

  QImage Draw() {
    image->bind();
    sceneRenderer->RenderPicture(TakeSnapshot(nodes, claWhite), kSizePx, kSizePx);
    // The picture is drawn top row first: its rows are read back in the order they are stored.
    return image->toImage(false);
  }

  static std::unique_ptr<TTestShape> Square(float half, const TPoint3D& at = {0, 0, 0}) {
    TMaterial green;
    green.SetDiffuse(0xFF00FF00);
    green.SetLighting(false);
    auto square = std::make_unique<TTestShape>(SquareFacingMinusZ(half), green);
    square->Position().SetPoint(at);
    square->Loaded();
    return square;
  }

  QOffscreenSurface surface;
  QOpenGLContext context;
  QOpenGLFunctions_3_3_Core gl;
  std::unique_ptr<QOpenGLFramebufferObject> image;
  std::unique_ptr<TSceneRenderer> sceneRenderer;
  std::vector<std::unique_ptr<TControl3D>> nodes;
};

// scripts/test runs this label on each of Mesa's rasterisers, naming the one it asks for; one that
// Mesa could not load would leave another drawing in its place.
TEST_F(SceneRendererFixture, DrawsWithTheDriverTheRunAskedFor) {
  const QByteArray asked = qgetenv("MEROVIN_TEST_DRIVER");
  if (asked.isEmpty())
    GTEST_SKIP() << "MEROVIN_TEST_DRIVER names no driver";
  const auto* renderer = reinterpret_cast<const char*>(gl.glGetString(GL_RENDERER));
  ASSERT_NE(renderer, nullptr);
  EXPECT_THAT(std::string(renderer), testing::StartsWith(asked.toStdString()));
}

// A read-back turned over would still agree on the centre row; a square well above the centre must
// land in the upper half, and its mirror image below must stay clear.
TEST_F(SceneRendererFixture, ReadsThePictureBackTheRightWayUp) {
  const TPoint3D above{0, -3, 0};  // the scene's y points down the screen
  nodes.push_back(Square(0.5f, above));
  const QPointF at = ProjectToPixel(above, kSizePx, kSizePx);
  ASSERT_LT(at.y(), kSizePx / 2 - 20) << "the square must sit clearly above the centre row";
  const QImage picture = Draw();
  EXPECT_EQ(picture.pixel(at.toPoint()), 0xFF00FF00);
  EXPECT_EQ(picture.pixel(QPoint(qRound(at.x()), kSizePx - 1 - qRound(at.y()))), 0xFFFFFFFF);
}

TEST_F(SceneRendererFixture, KeepsGeometryForLivingNodesOnlyAndNeverLendsItToANewcomer) {
  // At the origin's depth one unit spans 200 / 16.57 = 12 pixels: 18 pixels right of the centre
  // lie inside a square of half size 2 and outside one of half size 0.5.
  const QPoint between(kSizePx / 2 + 18, kSizePx / 2);
  nodes.push_back(Square(2));
  EXPECT_EQ(Draw().pixel(between), 0xFF00FF00);
  EXPECT_EQ(sceneRenderer->GeometryCount(), 1u);

  // The newcomer has the same class and geometry version, and most often the same address.
  nodes.clear();
  nodes.push_back(Square(0.5f));
  EXPECT_EQ(Draw().pixel(between), 0xFFFFFFFF);
  EXPECT_EQ(sceneRenderer->GeometryCount(), 1u);

  nodes.clear();
  Draw();
  EXPECT_EQ(sceneRenderer->GeometryCount(), 0u);
}

// The same fixture with Qt's store of built programs in a folder of its own, empty at the start.
struct StoredProgramsFixture : SceneRendererFixture {
  void SetUp() override {
    ASSERT_TRUE(store.isValid());
    qputenv("XDG_CACHE_HOME", store.path().toLocal8Bit());
    SceneRendererFixture::SetUp();
  }

  // Mesa keeps its own shader cache beside Qt's.
  int StoredPrograms() const {
    int count = 0;
    for (QDirIterator file(store.path(), QDir::Files, QDirIterator::Subdirectories);
         file.hasNext();)
      count += file.next().contains("/qtshadercache-");
    return count;
  }

  QTemporaryDir store;
};

// A start after the first takes its programs from the store, sparing the shader compiler's time and
// memory; they must draw what programs built from source draw, lit faces and lines alike.
TEST_F(StoredProgramsFixture, AProgramTakenFromTheStoreDrawsAsOneBuiltFromItsSource) {
  GLint formats = 0;
  gl.glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
  if (formats == 0)
    GTEST_SKIP() << "this driver gives no programs to store";
  // Qt fixes the store's folder once a process, at its first program, and earlier cases of this
  // test program build theirs: the check runs in a process of its own, started anew.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto drawFromSourceThenFromTheStore = [this] {
    auto light = std::make_unique<TLight>();
    light->SetLightType(TLightType::ltDirectional);
    nodes.push_back(std::move(light));
    auto lit = Square(2);
    lit->Material().SetLighting(true);
    nodes.push_back(std::move(lit));
    auto grid = std::make_unique<TGrid3D>();
    grid->SetWidth(8);
    grid->SetHeight(8);
    grid->SetLineColor(0xFF0000FF);
    grid->Loaded();
    nodes.push_back(std::move(grid));
    const QImage fromSource = Draw();
    EXPECT_EQ(StoredPrograms(), 2);

    sceneRenderer = std::make_unique<TSceneRenderer>(gl);
    EXPECT_EQ(Draw(), fromSource);
    std::fflush(nullptr);
    std::_Exit(testing::Test::HasFailure() ? 1 : 0);
  };
  EXPECT_EXIT(drawFromSourceThenFromTheStore(), testing::ExitedWithCode(0), "")
      << "the failures above came from the process started anew";
}

}  // namespace
}  // namespace merovin
