#include <gtest/gtest.h>

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QThread>
#include <memory>
#include <semaphore>

#include "RenderLoop.h"
#include "RenderedView.h"

namespace merovin {
namespace {

// Holds its picture until the test lets it go.
class THeldRenderer final : public TRenderer {
 public:
  THeldRenderer(std::binary_semaphore& entered, std::binary_semaphore& open)
      : m_entered(entered), m_open(open) {}
  void Synchronize() override {}
  void Render(int, int) override {
    m_entered.release();
    m_open.acquire();
  }

 private:
  std::binary_semaphore& m_entered;
  std::binary_semaphore& m_open;
};

// Breaks the rule that the GUI thread leaves the renderer alone while a picture is drawn with it.
void TouchTheRendererWhileItDraws() {
  const QSurfaceFormat format = TRenderedView::DefaultFormat();
  std::unique_ptr<QOpenGLContext> context = TRenderDevice::MakeContext(format);
  const std::unique_ptr<QOffscreenSurface> surface = TRenderDevice::MakeSurface(*context, nullptr);
  QThread thread;
  context->moveToThread(&thread);
  std::binary_semaphore entered{0}, open{0};
  TRenderLoop loop(std::move(context), *surface, format, [&](QOpenGLFunctions_3_3_Core&) {
    return std::make_unique<THeldRenderer>(entered, open);
  });
  loop.moveToThread(&thread);
  thread.start();
  const TPictureOrder order{{8, 8}, TRenderedView::kDrawingBudgetBytes, true, {}};
  // The first order makes the renderer; the second draws with it.
  QMetaObject::invokeMethod(
      &loop, [&] { loop.Draw(order); }, Qt::BlockingQueuedConnection);
  QMetaObject::invokeMethod(&loop, [&] { loop.Draw(order); });
  entered.acquire();
  loop.Renderer();
  open.release();
  QMetaObject::invokeMethod(
      &loop, [&] { loop.Release(); }, Qt::BlockingQueuedConnection);
  thread.quit();
  thread.wait();
}

TEST(RenderLoopDeathTest, TouchingTheRendererWhileAPictureIsDrawnEndsTheProcess) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(TouchTheRendererWhileItDraws(), "touched while the render thread drew");
}

}  // namespace
}  // namespace merovin
