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
  static TPictureOrder OrderOf(QRgb color) {
    return {color, {8, 8}, TRenderedView::kDrawingBudgetBytes, {}, false};
  }
  // One order posted as the view posts it, its outcome waited for.
  TPictureOutcome Posted(QRgb color) {
    std::binary_semaphore kept{0};
    const QMetaObject::Connection told =
        QObject::connect(&*loop, &TRenderLoop::OutcomeKept, [&] { kept.release(); });
    loop->Post(OrderOf(color));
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

}  // namespace
}  // namespace merovin
