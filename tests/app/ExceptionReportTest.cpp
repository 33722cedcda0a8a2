#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <stdexcept>
#include <string>

#include "AppTesting.h"

namespace merovin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Throws `failure` from its paint and mouse-press handlers while failure is not empty.
class TFailingWidget : public QWidget {
 public:
  std::string failure;
  int paints = 0;
  int presses = 0;

 protected:
  void paintEvent(QPaintEvent*) override {
    ++paints;
    FailIfAsked();
  }
  void mousePressEvent(QMouseEvent*) override {
    ++presses;
    FailIfAsked();
  }

 private:
  void FailIfAsked() const {
    if (!failure.empty()) {
      throw std::runtime_error(failure);
    }
  }
};

int Occurrences(const std::string& text, const std::string& part) {
  int count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) {
    ++count;
  }
  return count;
}

class ExceptionReportTest : public testing::Test {
 protected:
  void SetUp() override {
    m_widget.resize(40, 30);
    m_widget.show();
    // repaint paints at once only once the window is exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_widget));
  }

  TFailingWidget m_widget;
};

struct THandlerRoute {
  const char* name;
  std::function<void(TFailingWidget&)> deliver;
  std::function<int(const TFailingWidget&)> handled;
};

class HandlerFailureTest : public ExceptionReportTest,
                           public testing::WithParamInterface<THandlerRoute> {};

TEST_P(HandlerFailureTest, IsReportedOnceAndLaterEventsStillArrive) {
  const TRecordedReports reports;
  m_widget.failure = "handler failed";
  GetParam().deliver(m_widget);
  EXPECT_THAT(reports.Texts(), ElementsAre("handler failed."));

  m_widget.failure.clear();
  const int handledBefore = GetParam().handled(m_widget);
  GetParam().deliver(m_widget);
  EXPECT_EQ(GetParam().handled(m_widget), handledBefore + 1);
  EXPECT_EQ(reports.Texts().size(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Routes, HandlerFailureTest,
    testing::Values(THandlerRoute{"Paint", [](TFailingWidget& widget) { widget.repaint(); },
                                  [](const TFailingWidget& widget) { return widget.paints; }},
                    THandlerRoute{
                        "MousePress",
                        [](TFailingWidget& widget) { QTest::mouseClick(&widget, Qt::LeftButton); },
                        [](const TFailingWidget& widget) { return widget.presses; }}),
    TCaseName());

TEST_F(ExceptionReportTest, TheEventLoopGoesOnAfterAFailedHandler) {
  const TRecordedReports reports;
  QEventLoop loop;
  bool laterEventDelivered = false;
  QTimer::singleShot(0, &loop, [] { throw std::runtime_error("tick failed"); });
  QTimer::singleShot(0, &loop, [] { throw 42; });
  QTimer::singleShot(0, &loop, [&] {
    laterEventDelivered = true;
    loop.quit();
  });
  loop.exec();
  EXPECT_THAT(reports.Texts(), ElementsAre("tick failed.", "Unknown exception."));
  EXPECT_TRUE(laterEventDelivered);
}

TEST_F(ExceptionReportTest, AnEmptyMessageIsShownAsItIs) {
  const TRecordedReports reports;
  QTimer::singleShot(0, &m_widget, [] { throw std::runtime_error(""); });
  QCoreApplication::sendPostedEvents();
  EXPECT_THAT(reports.Texts(), ElementsAre(""));
}

TEST_F(ExceptionReportTest, AFailureDuringAReportGoesToStandardError) {
  bool reenter = true;
  const TRecordedReports reports([&] {
    if (reenter) {
      m_widget.repaint();
    }
  });
  m_widget.failure = "paint failed";
  const int paintsBefore = m_widget.paints;
  testing::internal::CaptureStderr();
  m_widget.repaint();
  const std::string standardError = testing::internal::GetCapturedStderr();
  EXPECT_THAT(reports.Texts(), ElementsAre("paint failed."));
  EXPECT_EQ(Occurrences(standardError, "paint failed."), 1) << standardError;
  EXPECT_EQ(m_widget.paints, paintsBefore + 2);

  reenter = false;
  m_widget.repaint();
  EXPECT_EQ(reports.Texts().size(), 2) << "the report after the nested failure must show again";
}

TEST_F(ExceptionReportTest, APaintThatAlwaysFailsOpensOneMessageBox) {
  const TMessageBoxWatcher watcher([this] { m_widget.repaint(); });
  m_widget.failure = "paint failed";
  testing::internal::CaptureStderr();
  m_widget.repaint();
  const std::string standardError = testing::internal::GetCapturedStderr();
  EXPECT_THAT(watcher.Texts(), ElementsAre("paint failed."));
  EXPECT_THAT(watcher.Icons(), ElementsAre(QMessageBox::Critical));
  EXPECT_EQ(Occurrences(standardError, "paint failed."), 1) << standardError;
}

}  // namespace
}  // namespace merovin
