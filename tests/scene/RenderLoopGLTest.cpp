#include <gtest/gtest.h>

#include <QColor>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions_3_3_Core>
#include <QThread>
#include <any>
#include <atomic>
#include <memory>
#include <optional>
#include <semaphore>
#include <utility>

#include "RenderLoop.h"
#include "RenderedView.h"

namespace merovin {
namespace {

// Clears to the colour its scene holds.
class TColorRenderer final : public TRenderer {
 public:
  explicit TColorRenderer(QOpenGLFunctions_3_3_Core& gl) : m_gl(gl) {}
  void Render(const std::any& scene, int widthPx, int heightPx) override {
    const QColor color = QColor::fromRgb(std::any_cast<QRgb>(scene));
    m_gl.glViewport(0, 0, widthPx, heightPx);
    m_gl.glClearColor(color.redF(), color.greenF(), color.blueF(), 1);
    m_gl.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  }

 private:
  QOpenGLFunctions_3_3_Core& m_gl;
};

// A loop on a thread of its own, as a view runs it.
struct RenderLoopFixture : testing::Test {
  RenderLoopFixture() {
    std::unique_ptr<QOpenGLContext> context = TRenderDevice::MakeContext(format);
    surface = TRenderDevice::MakeSurface(*context, nullptr);
    context->moveToThread(&thread);
    loop.emplace(std::move(context), *surface, format, [this](QOpenGLFunctions_3_3_Core& gl) {
      ++renderersMade;
      current = QOpenGLContext::currentContext();
      return std::make_unique<TColorRenderer>(gl);
    });
    loop->moveToThread(&thread);
    thread.start();
  }
  ~RenderLoopFixture() override {
    QMetaObject::invokeMethod(
        &*loop, [this] { loop->Release(); }, Qt::BlockingQueuedConnection);
    thread.quit();
    thread.wait();
  }
  static TPictureOrder OrderOf(QRgb color, QSize sizePx = {8, 8}, bool moving = false) {
    return {color, sizePx, TRenderedView::kDrawingBudgetBytes, {}, moving};
  }
  TPictureOutcome Posted(QRgb color) { return Posted(OrderOf(color)); }
  // One order posted as the view posts it, its outcome waited for.
  TPictureOutcome Posted(TPictureOrder order) {
    std::binary_semaphore kept{0};
    const QMetaObject::Connection told =
        QObject::connect(&*loop, &TRenderLoop::OutcomeKept, [&] { kept.release(); });
    loop->Post(std::move(order));
    std::optional<TPictureOutcome> outcome = loop->TakeOutcome(true);
    kept.acquire();
    QObject::disconnect(told);
    return std::move(*outcome);
  }

  const QSurfaceFormat format = TRenderedView::DefaultFormat();
  std::unique_ptr<QOffscreenSurface> surface;
  QThread thread;
  std::optional<TRenderLoop> loop;
  std::atomic<int> renderersMade = 0;
  std::atomic<QOpenGLContext*> current = nullptr;
};

// The scene travels inside the order: the first order, which makes the device and its renderer,
// is drawn at once, and so is the first after the device was lost.
TEST_F(RenderLoopFixture, EachOrderIsDrawnFromTheSceneItCarries) {
  constexpr QRgb kColors[] = {0xFFC03030, 0xFF3060C0};
  for (const QRgb color : kColors) {
    const TPictureOutcome outcome = Posted(color);
    ASSERT_TRUE(outcome.Plan.has_value()) << outcome.Failure.toStdString();
    EXPECT_EQ(outcome.Image.pixel(4, 4), color);
  }
  EXPECT_EQ(renderersMade, 1);

  QOpenGLContext* lost = current;
  QMetaObject::invokeMethod(
      lost, [lost] { delete lost; }, Qt::BlockingQueuedConnection);
  constexpr QRgb kAfterLoss = 0xFF20A040;
  const TPictureOutcome outcome = Posted(kAfterLoss);
  ASSERT_TRUE(outcome.Plan.has_value());
  EXPECT_EQ(outcome.Image.pixel(4, 4), kAfterLoss);
  EXPECT_EQ(renderersMade, 2);
}

// While the size keeps changing, its moving pictures take room: the framebuffers and the image read
// back grow in steps, so the next size is read back into the same image; at rest a picture has an
// image of its own size.
TEST_F(RenderLoopFixture, MovingPicturesOfAChangingSizeAreReadBackIntoTheSameRoom) {
  constexpr QRgb kFirst = 0xFFC03030, kNext = 0xFF3060C0;
  ASSERT_TRUE(Posted(OrderOf(kFirst, {300, 200})).Plan.has_value());
  TPictureOutcome first = Posted(OrderOf(kFirst, {310, 205}, true));
  ASSERT_TRUE(first.Plan.has_value());
  if (!first.Moving)
    GTEST_SKIP() << "the device draws one sample per pixel at rest too";
  ASSERT_FALSE(first.Room.isNull());
  EXPECT_EQ(first.Image.size(), QSize(310, 205));
  EXPECT_GE(first.Room.width(), 310);
  EXPECT_GE(first.Room.height(), 205);
  EXPECT_EQ(first.Image.pixel(309, 204), kFirst);
  const uchar* const room = first.Room.constBits();

  TPictureOrder next = OrderOf(kNext, {320, 210}, true);
  next.Spare = std::exchange(first.Room, {});
  first.Image = {};
  const TPictureOutcome drawn = Posted(std::move(next));
  ASSERT_TRUE(drawn.Plan.has_value());
  EXPECT_EQ(drawn.Room.constBits(), room) << "a new image for the next size";
  EXPECT_EQ(drawn.Image.size(), QSize(320, 210));
  EXPECT_EQ(drawn.Image.pixel(0, 0), kNext);
  EXPECT_EQ(drawn.Image.pixel(319, 209), kNext);

  const TPictureOutcome rest = Posted(OrderOf(kNext, {320, 210}));
  ASSERT_TRUE(rest.Plan.has_value());
  EXPECT_TRUE(rest.Room.isNull());
  EXPECT_EQ(rest.Image.size(), QSize(320, 210));
}

}  // namespace
}  // namespace merovin
