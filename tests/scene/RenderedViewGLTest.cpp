#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QOpenGLContext>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <any>
#include <atomic>
#include <chrono>
#include <memory>
#include <semaphore>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "DrawingPlan.h"
#include "FailureReporter.h"
#include "PaintCounter.h"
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

// Holds each picture on the render thread until the test lets it go, as a slow picture would.
struct TGate {
  // On the render thread.
  void Pass() {
    entered.release();
    if (!open.try_acquire_for(std::chrono::seconds(20)))
      waitedOut = true;
  }

  std::binary_semaphore entered{0};
  std::binary_semaphore open{0};
  // The picture went on only because nobody opened the gate: the GUI thread waited for it.
  std::atomic<bool> waitedOut = false;
};

// A view whose pictures are one colour, and whose renderer throws while `fail` is set; while `gate`
// is set, each picture waits at it.
class TProbeView : public TRenderedView {
 public:
  TProbeView(QWidget* parent, TFailureReporter* reporter) : TRenderedView(parent, reporter) {}
  using TRenderedView::SetPaintBudgetMs;
  using TRenderedView::SetRestMs;

  bool fail = false;
  QRgb color = kPicture;
  TGate* gate = nullptr;
  int renderersMade = 0;
  // The context of the last renderer made.
  QOpenGLContext* context = nullptr;
  // For each renderer gone, whether a context was current as it went; kept by the test, since the
  // last renderer goes with the view.
  std::vector<bool>* renderersGoneCurrent = nullptr;
  // The samples per pixel and the size of each picture drawn, while set.
  std::vector<int>* samplesDrawn = nullptr;
  std::vector<QSize>* sizesDrawn = nullptr;

 protected:
  TMakeRenderer RendererMaker() override {
    return [this](QOpenGLFunctions_3_3_Core& gl) {
      ++renderersMade;
      context = QOpenGLContext::currentContext();
      return std::make_unique<TProbeRenderer>(gl, renderersGoneCurrent);
    };
  }
  std::any Capture() const override {
    return TProbeScene{fail, color, gate, samplesDrawn, sizesDrawn};
  }

 private:
  // What a picture is drawn from, as the view stood when it was ordered.
  struct TProbeScene {
    bool fail;
    QRgb color;
    TGate* gate;
    std::vector<int>* samplesDrawn;
    std::vector<QSize>* sizesDrawn;
  };

  class TProbeRenderer final : public TRenderer {
   public:
    TProbeRenderer(QOpenGLFunctions_3_3_Core& gl, std::vector<bool>* goneCurrent)
        : m_gl(gl), m_goneCurrent(goneCurrent) {}
    ~TProbeRenderer() override {
      if (m_goneCurrent != nullptr)
        m_goneCurrent->push_back(QOpenGLContext::currentContext() != nullptr);
    }
    void Render(const std::any& scene, int widthPx, int heightPx) override {
      const auto& probe = std::any_cast<const TProbeScene&>(scene);
      if (probe.gate != nullptr)
        probe.gate->Pass();
      if (probe.sizesDrawn != nullptr)
        probe.sizesDrawn->push_back({widthPx, heightPx});
      if (probe.fail)
        throw std::runtime_error("the probe failed");
      m_gl.glViewport(0, 0, widthPx, heightPx);
      const QColor color = QColor::fromRgb(probe.color);
      m_gl.glClearColor(color.redF(), color.greenF(), color.blueF(), 1);
      m_gl.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
      if (probe.samplesDrawn != nullptr) {
        GLint samples = 0;
        m_gl.glGetIntegerv(GL_SAMPLES, &samples);
        probe.samplesDrawn->push_back(std::max(samples, 1));
      }
    }

   private:
    QOpenGLFunctions_3_3_Core& m_gl;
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
  // What has reached the display server, as the screen shows the window.
  QImage OnDisplay() const { return window->screen()->grabWindow(window->winId()).toImage(); }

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
  QOpenGLContext* lost = view->context;
  ASSERT_NE(lost, nullptr);
  // Taken away on its own thread between pictures, as a driver's reset would take it; the view's
  // GL objects go first, with it current.
  QMetaObject::invokeMethod(
      lost, [lost] { delete lost; }, Qt::BlockingQueuedConnection);
  const QImage next = RenderAfter(*view, [&] { view->RequestRedraw(); });
  EXPECT_EQ(view->renderersMade, 2);
  EXPECT_TRUE(next == first);
  EXPECT_NE(view->context, nullptr);
  window.reset();
  EXPECT_EQ(goneCurrent, (std::vector<bool>{true, true}))
      << "each renderer goes with its device current: the lost one, then the last with the view";
}

// While the render thread draws, the GUI thread goes on with its events and paints the last
// picture; what is asked meanwhile is drawn next, from the latest state alone.
TEST_F(RenderedViewFixture, WhileAPictureIsDrawnTheGuiGoesOnAndTheLastChangeIsShownNext) {
  constexpr QRgb kHeld = 0xFF20A040, kBetween = 0xFFC03030, kLast = 0xFF8040C0;
  Make({200, 100});
  Show();
  FirstPicture(*view);
  QList<QRgb> shown;
  QObject::connect(view, &TRenderedView::PictureFinished, view,
                   [&] { shown.append(view->Image().pixel(100, 50)); });
  TGate gate;
  view->gate = &gate;
  view->color = kHeld;
  view->RequestRedraw();
  ASSERT_TRUE(QTest::qWaitFor([&] { return gate.entered.try_acquire(); }, 5000));

  bool timerRan = false;
  QTimer::singleShot(0, view, [&] { timerRan = true; });
  EXPECT_TRUE(QTest::qWaitFor([&] { return timerRan; }, 5000))
      << "the GUI thread waited for the picture";
  EXPECT_EQ(Shown({100, 50}), kPicture) << "the window paints the last picture meanwhile";
  EXPECT_TRUE(view->Busy());

  view->gate = nullptr;
  view->color = kBetween;
  view->RequestRedraw();
  view->color = kLast;
  view->RequestRedraw();
  QCoreApplication::processEvents();
  gate.open.release();
  ASSERT_TRUE(QTest::qWaitFor([&] { return shown.size() >= 2 && !view->Busy(); }, 5000));
  EXPECT_EQ(view->Image().pixel(100, 50), kLast);
  EXPECT_EQ(Shown({100, 50}), kLast);
  QTest::qWait(100);
  // The held picture, then the latest state alone: drawn as the frame moved, and possibly again in
  // full once it rested.
  ASSERT_GE(shown.size(), 2);
  EXPECT_EQ(shown.front(), kHeld);
  EXPECT_THAT(shown.mid(1), testing::Each(kLast));
  EXPECT_LE(shown.size(), 3) << "only the held picture and the latest state are drawn";
}

// A paint into the window that runs out of time leaves the rest of the view to the next turns of
// the event loop, band by band, until the whole picture has reached the display; a grab still
// shows the whole view at once.
TEST_F(RenderedViewFixture, ALongPaintGoesOnAtTheNextTurnsOfTheEventLoopUntilTheViewIsWhole) {
  const QSize size(1200, 1000);
  const int bandRows = TRenderedView::kPaintBandPx / size.width();
  ASSERT_GE(size.height(), 2 * bandRows) << "the view holds at least two whole bands";
  Make(size);
  Show();
  FirstPicture(*view);
  view->SetPaintBudgetMs(0);
  TPaintCounter paints(*view);
  // How many paints reached the view in each turn of the event loop.
  std::vector<int> paintsInTurn;
  int seen = 0;
  QTimer ticker;
  QObject::connect(&ticker, &QTimer::timeout, [&] {
    paintsInTurn.push_back(paints.Seen() - std::exchange(seen, paints.Seen()));
  });
  ticker.start(0);
  std::vector<int> paintsAtFinish;
  QObject::connect(view, &TRenderedView::PictureFinished, view,
                   [&] { paintsAtFinish.push_back(paints.Seen()); });

  constexpr QRgb kNext = 0xFF20A040;
  view->color = kNext;
  view->RequestRedraw();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !paintsAtFinish.empty() && !view->Busy(); }, 5000));
  const int bands = (size.height() + bandRows - 1) / bandRows;
  EXPECT_GE(paintsAtFinish.front(), bands) << "a picture is told finished with its last band";
  EXPECT_THAT(paintsInTurn, testing::Each(testing::Le(1)))
      << "the event loop turned between each band and the next";
  QCoreApplication::processEvents();
  const QImage shown = OnDisplay();
  for (const int y : {0, bandRows, size.height() - 1})
    EXPECT_EQ(shown.pixel(size.width() / 2, y), kNext) << "row " << y << " reached the display";

  view->color = kPicture;
  view->RequestRedraw();
  ASSERT_TRUE(QTest::qWaitFor([&] { return view->Image().pixel(0, 0) == kPicture; }, 5000));
  EXPECT_EQ(Shown({size.width() / 2, size.height() - 1}), kPicture) << "a grab paints it whole";
}

// On X11 the view has a buffer of its own, which the window does not draw into: the view draws its
// children over its picture, and the display shows them come and go.
TEST_F(RenderedViewFixture, AChildOfTheViewReachesTheDisplayOverThePictureAsItIsShownAndHidden) {
  Make({200, 100});
  constexpr QRgb kChild = 0xFFC03020;
  auto* child = new QWidget(view);
  child->setAutoFillBackground(true);
  child->setPalette(QPalette(QColor::fromRgb(kChild)));
  child->setGeometry(20, 20, 40, 30);
  child->hide();
  Show();
  FirstPicture(*view);
  const auto displayed = [&](QPoint at) { return OnDisplay().pixel(at); };
  const QPoint inside(30, 30);
  const QPoint beside(100, 50);
  struct TStep {
    bool childShown;
    QRgb inside;
  };
  for (const TStep step : {TStep{true, kChild}, TStep{false, kPicture}, TStep{true, kChild}}) {
    child->setVisible(step.childShown);
    EXPECT_TRUE(QTest::qWaitFor([&] { return displayed(inside) == step.inside; }, 5000))
        << "the child " << (step.childShown ? "shown" : "hidden");
    EXPECT_EQ(displayed(beside), kPicture);
  }
  child->move(120, 20);
  EXPECT_TRUE(QTest::qWaitFor([&] { return displayed(inside) == kPicture; }, 5000)) << "moved off";
  EXPECT_TRUE(QTest::qWaitFor([&] { return displayed({130, 30}) == kChild; }, 5000)) << "moved on";
  EXPECT_EQ(Shown({130, 30}), kChild) << "a grab draws the child too";
}

// A change after a pause is drawn once where a full picture is quick. Where one is slow, the change
// shows first in a picture of one sample, and then in full once the frame rests.
TEST_F(RenderedViewFixture, AChangeOfASlowViewShowsFirstInAMovingPicture) {
  Make({200, 100});
  Show();
  FirstPicture(*view);
  std::vector<int> samples;
  view->samplesDrawn = &samples;
  const auto drawnForOneChange = [&] {
    QTest::qWait(2 * TRenderedView::kRestMs);
    samples.clear();
    view->RequestRedraw();
    // Read only while no picture is out, as the render thread writes it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !view->Busy() && !samples.empty(); }, 5000));
    return samples;
  };
  drawnForOneChange();
  const std::vector<int> quick = drawnForOneChange();
  ASSERT_EQ(quick.size(), 1u) << "a quick view draws a change once, in full";
  const int fullSamples = quick.front();

  // A full picture held as a slow one would take.
  QTest::qWait(2 * TRenderedView::kRestMs);
  TGate gate;
  view->gate = &gate;
  view->RequestRedraw();
  ASSERT_TRUE(QTest::qWaitFor([&] { return gate.entered.try_acquire(); }, 5000));
  view->gate = nullptr;
  QThread::msleep(2 * TRenderedView::kSlowPictureMs);
  gate.open.release();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !view->Busy(); }, 5000));
  if (fullSamples == 1)
    GTEST_SKIP() << "the device draws one sample per pixel at rest too";
  EXPECT_THAT(drawnForOneChange(), testing::ElementsAre(1, fullSamples));
}

// Where whoever moves the frame says it stopped, however long a pause would take, the change is
// drawn in full at once: in place of its moving picture where that is not yet ordered, right after
// it where it is being drawn.
TEST_F(RenderedViewFixture, AFrameSaidToStopIsDrawnInFullWithoutThePause) {
  Make({200, 100});
  Show();
  FirstPicture(*view);
  view->SetRestMs(60'000);
  std::vector<int> samples;
  view->samplesDrawn = &samples;
  for (const bool whileDrawn : {false, true}) {
    SCOPED_TRACE(whileDrawn ? "said while the moving picture is drawn" : "said as it is asked");
    // The frame at rest, drawn in full; the next request moves it.
    view->RequestRedraw();
    view->MotionEnded();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view->Busy(); }, 5000));
    const int fullSamples = samples.back();
    if (fullSamples == 1)
      GTEST_SKIP() << "the device draws one sample per pixel at rest too";
    samples.clear();
    TGate gate;
    view->gate = whileDrawn ? &gate : nullptr;
    view->RequestRedraw();
    if (whileDrawn) {
      ASSERT_TRUE(QTest::qWaitFor([&] { return gate.entered.try_acquire(); }, 5000));
      view->gate = nullptr;
    }
    view->MotionEnded();
    gate.open.release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view->Busy(); }, 5000))
        << "the full picture waits for the pause";
    if (whileDrawn)
      EXPECT_THAT(samples, testing::ElementsAre(1, fullSamples));
    else
      EXPECT_THAT(samples, testing::ElementsAre(fullSamples));
  }
}

// While the frame moves, each picture is read back into one shown before: a new image would cost
// its first read-back its page faults, at 4K more than the moving picture's drawing. Here every
// step comes from rest, and a second change comes while its picture is drawn, as a dial's steps
// come when the pictures are quicker than the hand. An image's serial number names its pixels.
TEST_F(RenderedViewFixture, WhileTheFrameMovesThePicturesTakeTurnsInTheSameImages) {
  Make({200, 100});
  Show();
  FirstPicture(*view);
  std::set<qint64> images;
  QObject::connect(view, &TRenderedView::PictureFinished, view,
                   [&] { images.insert(view->Image().cacheKey() >> 32); });
  for (int step = 0; step < 6; ++step) {
    TGate gate;
    view->gate = &gate;
    view->RequestRedraw();
    ASSERT_TRUE(QTest::qWaitFor([&] { return gate.entered.try_acquire(); }, 5000));
    view->gate = nullptr;
    view->RequestRedraw();
    gate.open.release();
    view->MotionEnded();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view->Busy(); }, 5000));
  }
  EXPECT_LE(images.size(), 3u) << "the image shown, the one drawn into, and the one before them";
}

// While the window's size keeps changing, the GUI thread paints the last picture and goes on,
// however slow the pictures are: the render thread draws the latest size alone, and the picture at
// the final size is the one that stays.
TEST_F(RenderedViewFixture, ResizedManyTimesWhileAPictureIsSlowTheGuiGoesOnAndDrawsTheFinalSize) {
  const QSize start(200, 100);
  Make(start);
  Show();
  FirstPicture(*view);
  std::vector<QSize> sizesDrawn;
  view->sizesDrawn = &sizesDrawn;
  TGate gate;
  view->gate = &gate;
  view->RequestRedraw();
  ASSERT_TRUE(QTest::qWaitFor([&] { return gate.entered.try_acquire(); }, 5000));
  view->gate = nullptr;
  TPaintCounter paints(*view);
  QSize size = start;
  for (int step = 0; step < 40; ++step) {
    size += QSize(7, 4);
    window->resize(size);
    view->resize(size);
    // A paint that waited for a picture would wait here for the held one.
    view->repaint();
  }
  EXPECT_GE(paints.Paints(), 40) << "each size was painted";
  gate.open.release();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !view->Busy(); }, 5000));
  EXPECT_FALSE(gate.waitedOut) << "the GUI thread waited for the held picture";
  const QSize finalPx = size * view->devicePixelRatio();
  EXPECT_EQ(view->Image().size(), finalPx);
  ASSERT_GE(sizesDrawn.size(), 2u);
  EXPECT_EQ(sizesDrawn.front(), start * view->devicePixelRatio()) << "the held picture";
  EXPECT_THAT(std::vector(sizesDrawn.begin() + 1, sizesDrawn.end()), testing::Each(finalPx))
      << "a size between was drawn";
  EXPECT_LE(sizesDrawn.size(), 3u) << "the final size, moving and then in full";
  EXPECT_EQ(Shown({size.width() - 1, size.height() - 1}), kPicture);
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
