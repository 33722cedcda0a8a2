/*
 * Checks that an exception thrown by code Qt calls, be it a handler, a paint, a timer or a queued
 * call, is reported and that later events still arrive. The fixture shows a button and a dial
 * whose handlers share one failure text and one call counter, beside a control that throws its own
 * text from its paint. A test first creates the recorder or box watcher, then arms a failure,
 * delivers an event and compares the texts that came out. A non-empty message is expected with a
 * full stop added. A failure raised while another is being reported is looked for on standard
 * error instead.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QMessageBox>
#include <QMetaObject>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <functional>
#include <stdexcept>
#include <string>

#include "AppTesting.h"
#include "ArcDial.h"
#include "Button.h"
#include "FloatAnimation.h"
#include "HandClock.h"

namespace merovin {
namespace {

using testing::ElementsAre;

// Throws `failure` from its paint while failure is not empty.
class TFailingControl : public TStyledControl {
 public:
  explicit TFailingControl(QWidget* parent)
      : TStyledControl(parent, "TFailingControl", ApplicationFailureReporter()) {}

  std::string failure;
  int paints = 0;

 protected:
  // Counts before it throws, so a failed paint is counted like a good one; the tests compare
  // paints across both.
  void Draw() override {
    ++paints;
    if (!failure.empty())
      throw std::runtime_error(failure);
  }
};

// Counts matches that do not overlap, since the search resumes behind each one: "aa" occurs once
// in "aaa". The part must not be empty, or the search would find the same place for ever.
int Occurrences(const std::string& text, const std::string& part) {
  int count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) {
    ++count;
  }
  return count;
}

// The program's controls in a shown window; each handler counts its calls and throws `failure`
// while it is not empty.
class ExceptionReportTest : public testing::Test {
 protected:
  void SetUp() override {
    m_window.resize(200, 60);
    m_button->setGeometry(40, 10, 100, 30);
    m_dial->setGeometry(150, 10, 30, 30);
    // With values ten degrees apart, a reset from -30 passes through exactly -20, -10 and 0, which
    // the reset test counts.
    m_dial->SetFrequency(10);
    m_control->setGeometry(0, 0, 30, 30);
    m_button->OnClick = [this](TObject*) { Handle(); };
    m_dial->OnChange = [this](TObject*) { Handle(); };
    m_window.show();
    // repaint paints at once only once the window is exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
  }

  void Handle() {
    ++m_handled;
    if (!m_failure.empty())
      throw std::runtime_error(m_failure);
  }

  // Declared before the window and its controls, so the clock exists when they are built and
  // outlives them; the window, as their parent, deletes the controls.
  THandClock m_hand;
  QWidget m_window;
  TButton* m_button = new TButton(&m_window, m_hand.clock, ApplicationFailureReporter());
  TArcDial* m_dial = new TArcDial(&m_window, m_hand.clock, ApplicationFailureReporter());
  TFailingControl* m_control = new TFailingControl(&m_window);
  std::string m_failure;
  int m_handled = 0;
};

struct TBoundaryRoute {
  const char* name;
  // Delivers one event through the window system that calls the program once.
  std::function<void(TButton&, TArcDial&, TFailingControl&)> deliver;
};

class BoundaryTest : public ExceptionReportTest,
                     public testing::WithParamInterface<TBoundaryRoute> {
 protected:
  void Deliver() { GetParam().deliver(*m_button, *m_dial, *m_control); }
  // A route reaches either a handler or the control's paint, so the sum rises by one per delivery
  // whichever route runs. The controls' rectangles do not overlap, which keeps a button or dial
  // redraw from needing the control's paint.
  int Calls() const { return m_handled + m_control->paints; }
  // Arms both places that can throw, so the test need not know which one its route reaches; an
  // empty text disarms both.
  void Fail(const std::string& failure) {
    m_failure = failure;
    m_control->failure = failure;
  }
};

// Under LeakSanitizer an exception that unwound through Qt's event delivery would leak the event
// Qt built for it.
TEST_P(BoundaryTest, AFailureIsReportedOnceWhereTheProgramIsCalledAndLaterEventsStillArrive) {
  const TRecordedReports reports;
  Fail("handler failed");
  const int callsBefore = Calls();
  Deliver();
  EXPECT_EQ(Calls(), callsBefore + 1);
  EXPECT_THAT(reports.Texts(), ElementsAre("handler failed."));

  // The second delivery must reach the program without adding a report, which shows the first
  // failure left the route working.
  Fail("");
  Deliver();
  EXPECT_EQ(Calls(), callsBefore + 2);
  EXPECT_EQ(reports.Texts().size(), 1);
}

// A drag from the dial's right edge to its top or bottom, whichever changes its value; with
// tracking off it raises one change, at the release.
void DragDial(TArcDial& dial) {
  // The test drags twice, and both drags must change the value: the first goes from 0 to 90 at the
  // top, the second from 90 to the bottom.
  const QPoint end = dial.Value() == 90 ? QPoint(15, 29) : QPoint(15, 0);
  dial.SetTracking(false);
  QTest::mousePress(&dial, Qt::LeftButton, {}, {29, 15});
  QTest::mouseMove(&dial, end);
  QTest::mouseRelease(&dial, Qt::LeftButton, {}, end);
}

INSTANTIATE_TEST_SUITE_P(
    Routes, BoundaryTest,
    testing::Values(
        TBoundaryRoute{"ButtonClick", [](TButton& button, auto&,
                                         auto&) { QTest::mouseClick(&button, Qt::LeftButton); }},
        TBoundaryRoute{"ButtonKey",
                       [](TButton& button, auto&, auto&) {
                         button.setFocus();
                         QTest::keyClick(&button, Qt::Key_Space);
                       }},
        TBoundaryRoute{"DialDrag", [](auto&, TArcDial& dial, auto&) { DragDial(dial); }},
        TBoundaryRoute{"Paint", [](auto&, auto&, TFailingControl& control) { control.repaint(); }}),
    TCaseName());

TEST_F(ExceptionReportTest, AHandlerFailingAtEveryStepOfAResetIsReportedEachTimeAndTheResetEnds) {
  const TRecordedReports reports;
  m_dial->SetValue(-30);
  // Read after SetValue, so a change raised by moving to the start is not counted among the
  // reset's steps.
  const int handledBefore = m_handled;
  m_failure = "step failed";
  TFloatAnimation reset(*m_dial, m_hand.clock);
  reset.SetPropertyName("Value");
  reset.SetStartFromCurrent(true);
  reset.SetDuration(0.5f);
  reset.Start();
  // Ends only when the animation lets go of the clock, despite the throwing handler. Half a second
  // takes 17 ticks of 30 ms, 510 ms in all.
  while (m_hand.running)
    m_hand.Advance(30);
  EXPECT_EQ(m_dial->Value(), 0);
  EXPECT_FALSE(reset.Running());
  // -20, -10 and 0: one failed call and one report per change.
  EXPECT_EQ(m_handled - handledBefore, 3);
  EXPECT_THAT(reports.Texts(), ElementsAre("step failed.", "step failed.", "step failed."));
}

TEST_F(ExceptionReportTest, WhatEscapesAnywhereElseIsCaughtByTheEventLoopWhichGoesOn) {
  const TRecordedReports reports;
  QEventLoop loop;
  bool laterEventDelivered = false;
  QTimer::singleShot(0, &loop, [] { throw std::runtime_error("tick failed"); });
  // Not a std::exception, so there is no message to take and a fixed text is expected.
  QTimer::singleShot(0, &loop, [] { throw 42; });
  QTimer::singleShot(0, &loop, [&] {
    laterEventDelivered = true;
    // The only way out of the loop, so exec returns just when the loop has survived both throws.
    loop.quit();
  });
  loop.exec();
  EXPECT_THAT(reports.Texts(), ElementsAre("tick failed.", "Unknown exception."));
  EXPECT_TRUE(laterEventDelivered);
}

TEST(ExceptionReportOffTheGuiThread, IsReportedOnTheGuiThreadOnceAndThatThreadGoesOn) {
  QThread* reportedOn = nullptr;
  const TRecordedReports reports([&] { reportedOn = QThread::currentThread(); });
  QThread worker;
  QObject onWorker;
  // Queued calls run in the thread their receiver lives in, so this makes both lambdas below run
  // on the worker.
  onWorker.moveToThread(&worker);
  // Posted before the thread starts, read through an atomic after it ends: Qt's event queue and
  // QThread::wait order them in ways ThreadSanitizer cannot see.
  std::atomic<bool> laterEventDelivered = false;
  QMetaObject::invokeMethod(
      &onWorker, [] { throw std::runtime_error("drawing failed"); }, Qt::QueuedConnection);
  QMetaObject::invokeMethod(
      &onWorker,
      [&] {
        laterEventDelivered = true;
        QThread::currentThread()->quit();
      },
      Qt::QueuedConnection);
  worker.start();
  // Blocks the GUI thread without running its events, so a report posted to it must still be
  // waiting when the list is checked below.
  ASSERT_TRUE(worker.wait(QDeadlineTimer(10000)));
  EXPECT_TRUE(laterEventDelivered);
  EXPECT_TRUE(reports.Texts().empty()) << "reported on the worker";

  QCoreApplication::processEvents();
  EXPECT_THAT(reports.Texts(), ElementsAre("drawing failed."));
  EXPECT_EQ(reportedOn, QCoreApplication::instance()->thread());
}

// No full stop is added to an empty message, unlike the other texts.
TEST_F(ExceptionReportTest, AnEmptyMessageIsShownAsItIs) {
  const TRecordedReports reports;
  m_button->OnClick = [](TObject*) { throw std::runtime_error(""); };
  QTest::mouseClick(m_button, Qt::LeftButton);
  EXPECT_THAT(reports.Texts(), ElementsAre(""));
}

TEST_F(ExceptionReportTest, AFailureDuringAReportGoesToStandardError) {
  bool reenter = true;
  const TRecordedReports reports([&] {
    if (reenter) {
      // Fails again while the first report is still open. Were this failure reported the same way,
      // the callback would run again and repaint without end.
      m_control->repaint();
    }
  });
  m_control->failure = "paint failed";
  const int paintsBefore = m_control->paints;
  testing::internal::CaptureStderr();
  m_control->repaint();
  const std::string standardError = testing::internal::GetCapturedStderr();
  EXPECT_THAT(reports.Texts(), ElementsAre("paint failed."));
  EXPECT_EQ(Occurrences(standardError, "paint failed."), 1) << standardError;
  // The outer paint and the one nested in its report.
  EXPECT_EQ(m_control->paints, paintsBefore + 2);

  reenter = false;
  m_control->repaint();
  EXPECT_EQ(reports.Texts().size(), 2) << "the report after the nested failure must show again";
}

TEST_F(ExceptionReportTest, APaintThatAlwaysFailsOpensOneMessageBox) {
  // The repaint made from the watcher's callback fails too; it must leave its text on standard
  // error once and open no second box.
  const TMessageBoxWatcher watcher([this] { m_control->repaint(); });
  m_control->failure = "paint failed";
  testing::internal::CaptureStderr();
  m_control->repaint();
  const std::string standardError = testing::internal::GetCapturedStderr();
  EXPECT_THAT(watcher.Texts(), ElementsAre("paint failed."));
  EXPECT_THAT(watcher.Icons(), ElementsAre(QMessageBox::Critical));
  EXPECT_EQ(Occurrences(standardError, "paint failed."), 1) << standardError;
}

}  // namespace
}  // namespace merovin
