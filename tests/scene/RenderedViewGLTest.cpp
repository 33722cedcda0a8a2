#include <gtest/gtest.h>

#include <QOpenGLContext>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "DrawingPlan.h"
#include "FailureReporter.h"
#include "RenderAfter.h"
#include "RenderedView.h"

namespace merovin {
namespace {

constexpr QRgb kBackground = 0xFFF1F1F1;
constexpr QRgb kPicture = 0xFF3060C0;

// Remembers what it was given to report.
struct TRecordingReporter : TFailureReporter {
  void ReportFailure(std::exception_ptr failure) override {
    try {
      std::rethrow_exception(failure);
    } catch (const std::exception& error) {
      messages.emplace_back(error.what());
    }
  }
  std::vector<std::string> messages;
};

// A view whose pictures are one colour, and whose renderer throws while `fail` is set.
class TProbeView : public TRenderedView {
 public:
  TProbeView(QWidget* parent, TFailureReporter* reporter) : TRenderedView(parent, reporter) {}

  bool fail = false;
  int renderersMade = 0;
  // For each renderer gone, whether a context was current as it went; kept by the test, since the
  // last renderer goes with the view.
  std::vector<bool>* renderersGoneCurrent = nullptr;

 protected:
  std::unique_ptr<TRenderer> MakeRenderer(QOpenGLFunctions_3_3_Core& gl) override {
    ++renderersMade;
    return std::make_unique<TProbeRenderer>(gl, *this);
  }

 private:
  class TProbeRenderer final : public TRenderer {
   public:
    TProbeRenderer(QOpenGLFunctions_3_3_Core& gl, const TProbeView& view)
        : m_gl(gl), m_view(view), m_goneCurrent(view.renderersGoneCurrent) {}
    ~TProbeRenderer() override {
      if (m_goneCurrent != nullptr)
        m_goneCurrent->push_back(QOpenGLContext::currentContext() != nullptr);
    }
    void Render(int widthPx, int heightPx) override {
      if (m_view.fail)
        throw std::runtime_error("the probe failed");
      m_gl.glViewport(0, 0, widthPx, heightPx);
      m_gl.glClearColor(qRed(kPicture) / 255.0f, qGreen(kPicture) / 255.0f,
                        qBlue(kPicture) / 255.0f, 1);
      m_gl.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }

   private:
    QOpenGLFunctions_3_3_Core& m_gl;
    const TProbeView& m_view;
    std::vector<bool>* m_goneCurrent;
  };
};

// A probe view filling a grey window, as the form holds its view.
struct RenderedViewFixture : testing::Test {
  void Make(QSize size) {
    window = std::make_unique<QWidget>();
    window->setAutoFillBackground(true);
    window->setPalette(QPalette(QColor::fromRgb(kBackground)));
    view = new TProbeView(window.get(), &reporter);
    view->setGeometry(QRect(QPoint(), size));
    window->resize(size);
  }
  void Show() {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }
  // What the window shows at a pixel of the view, the view painted as the window paints it.
  QRgb Shown(QPoint at) const { return window->grab().toImage().pixel(at); }

  TRecordingReporter reporter;
  std::unique_ptr<QWidget> window;
  TProbeView* view = nullptr;  // owned by the window
};

TEST_F(RenderedViewFixture, APaintTheSceneDidNotAskForDrawsNoPicture) {
  Make({200, 100});
  Show();
  FirstPicture(*view);
  QSignalSpy finished(view, &TRenderedView::PictureFinished);
  for (QWidget* painted : {static_cast<QWidget*>(view), window.get()}) {
    painted->update();
    painted->repaint();
  }
  QCoreApplication::processEvents();
  EXPECT_EQ(finished.count(), 0);
  EXPECT_EQ(Shown({100, 50}), kPicture) << "the up-to-date picture is shown again";
  view->RequestRedraw();
  EXPECT_TRUE(QTest::qWaitFor([&] { return finished.count() == 1; }, 5000));
}

TEST_F(RenderedViewFixture, AFailedPictureIsReportedAndTheLastOneShowsUntilTheNextRequest) {
  Make({200, 100});
  Show();
  const QImage first = FirstPicture(*view);
  QSignalSpy finished(view, &TRenderedView::PictureFinished);
  view->fail = true;
  view->RequestRedraw();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !reporter.messages.empty(); }, 5000));
  EXPECT_EQ(reporter.messages, std::vector<std::string>{"the probe failed"});
  window->repaint();
  EXPECT_EQ(reporter.messages.size(), 1u) << "a failed picture is tried again unasked";
  EXPECT_EQ(finished.count(), 0);
  EXPECT_TRUE(view->Image().convertToFormat(QImage::Format_ARGB32) == first);
  EXPECT_EQ(Shown({100, 50}), kPicture);
  view->fail = false;
  view->RequestRedraw();
  EXPECT_TRUE(QTest::qWaitFor([&] { return finished.count() == 1; }, 5000));
}

TEST_F(RenderedViewFixture, WithoutAnyPictureTheBackgroundShows) {
  Make({200, 100});
  view->fail = true;
  Show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !reporter.messages.empty(); }, 5000));
  const QImage shown = window->grab().toImage();
  for (const QPoint at : {QPoint(0, 0), QPoint(100, 50), QPoint(199, 99)})
    EXPECT_EQ(shown.pixel(at), kBackground) << at.x() << ", " << at.y();
  EXPECT_TRUE(view->Image().isNull());
}

TEST_F(RenderedViewFixture, ALostDeviceIsMadeAnewAtTheNextPicture) {
  Make({200, 100});
  std::vector<bool> goneCurrent;
  view->renderersGoneCurrent = &goneCurrent;
  Show();
  const QImage first = FirstPicture(*view);
  QPointer<QOpenGLContext> lost = view->findChild<QOpenGLContext*>();
  ASSERT_TRUE(lost);
  // Taken away as a driver's reset would take it; the view's GL objects go first, with it current.
  delete lost.data();
  const QImage next = RenderAfter(*view, [&] { view->RequestRedraw(); });
  EXPECT_EQ(view->renderersMade, 2);
  EXPECT_TRUE(next == first);
  EXPECT_NE(view->findChild<QOpenGLContext*>(), nullptr);
  window.reset();
  EXPECT_EQ(goneCurrent, (std::vector<bool>{true, true}))
      << "each renderer goes with its device current: the lost one, then the last with the view";
}

struct TLimitCase {
  const char* name;
  QSize viewSize;
  std::int64_t budgetBytes;
};

class RenderedViewLimitTest : public RenderedViewFixture,
                              public testing::WithParamInterface<TLimitCase> {};

// Above the device's largest framebuffer, or the memory allowed, the picture is drawn smaller and
// scaled up: every corner of the view still shows it.
TEST_P(RenderedViewLimitTest, APictureAboveTheLimitsIsDrawnSmallerAndCoversTheView) {
  const TLimitCase& c = GetParam();
  Make(c.viewSize);
  view->SetDrawingBudgetBytes(c.budgetBytes);
  Show();
  const QImage picture = FirstPicture(*view);
  EXPECT_LT(picture.width(), c.viewSize.width());
  EXPECT_EQ(picture.pixel(picture.width() - 1, picture.height() - 1), kPicture);
  const QImage shown = window->grab().toImage();
  const int right = c.viewSize.width() - 1, bottom = c.viewSize.height() - 1;
  for (const QPoint at : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)})
    EXPECT_EQ(shown.pixel(at), kPicture) << at.x() << ", " << at.y();
}

INSTANTIATE_TEST_SUITE_P(
    Limits, RenderedViewLimitTest,
    testing::Values(
        TLimitCase{"OverTheBudget", {400, 300}, DrawingBytes({{200, 150}, 1})},
        TLimitCase{"WiderThanAnyFramebuffer", {17000, 300}, TRenderedView::kDrawingBudgetBytes}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace merovin
