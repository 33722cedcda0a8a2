/*
 * Tests TQtMessageCapture, which holds Qt's messages from its own thread while it lives, then
 * passes them on unchanged or, once folded, as debug messages under one category. The fixture
 * installs a recording handler before each test makes its capture, so the list of seen messages
 * tells both what gets through and when. The last two tests end in qFatal, so they run in a child
 * process and are judged by its standard error.
 */
#include "QtMessageCapture.h"

#include <gtest/gtest.h>

#include <QString>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace merovin {
namespace {

// The names matter: the tests expect a "qt." category to be held and the "merovin." one to pass.
Q_LOGGING_CATEGORY(lcQpaPretend, "qt.qpa.pretend")
Q_LOGGING_CATEGORY(lcOwn, "merovin.own")

struct TSeen {
  QtMsgType type;
  std::string category;
  std::string message;
  bool operator==(const TSeen&) const = default;
};

// Found by GoogleTest through the namespace; the type prints as a number.
void PrintTo(const TSeen& seen, std::ostream* out) {
  *out << "{" << seen.type << ", " << seen.category << ", \"" << seen.message << "\"}";
}

// What reaches the handler in place before any capture: the terminal, for the program.
class QtMessageCapture : public testing::Test {
 protected:
  void SetUp() override {
    // Set before the handler is installed, because Record follows this pointer without checking
    // it; TearDown undoes the two in reverse order.
    Recorder() = &seen;
    m_before = qInstallMessageHandler(Record);
  }
  void TearDown() override {
    qInstallMessageHandler(m_before);
    Recorder() = nullptr;
    // Filter rules are process-wide and would otherwise carry over into the next test.
    QLoggingCategory::setFilterRules(QString());
  }

  // A Qt message handler is a plain function and cannot hold the fixture, so a static pointer
  // leads it to the running test's list.
  static std::vector<TSeen>*& Recorder() {
    static std::vector<TSeen>* recorder = nullptr;
    return recorder;
  }
  static void Record(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // Copies the texts, as the context is only good during the call. No lock guards the list, so a
    // test that logs from another thread must join it before reading.
    Recorder()->push_back({type, context.category, message.toStdString()});
  }

  std::vector<TSeen> seen;

 private:
  QtMessageHandler m_before = nullptr;
};

TEST_F(QtMessageCapture, PassesQtsMessagesOnInOrderWhenItEndsWithoutAFailure) {
  {
    TQtMessageCapture capture;
    qCWarning(lcQpaPretend, "could not connect");
    qWarning("uncategorised");
    EXPECT_EQ(seen, std::vector<TSeen>{}) << "held while the capture lives";
  }
  EXPECT_EQ(seen, (std::vector<TSeen>{{QtWarningMsg, "qt.qpa.pretend", "could not connect"},
                                      {QtWarningMsg, "default", "uncategorised"}}));
  // Recorded at once, which shows that the earlier handler is back in place.
  qCWarning(lcQpaPretend, "after");
  EXPECT_EQ(seen.back(), (TSeen{QtWarningMsg, "qt.qpa.pretend", "after"}));
}

TEST_F(QtMessageCapture, FoldedMessagesShowOnlyUnderItsOwnCategory) {
  for (const bool shown : {false, true}) {
    SCOPED_TRACE(shown ? "merovin.qt.debug=true" : "default rules");
    seen.clear();
    QLoggingCategory::setFilterRules(shown ? QStringLiteral("merovin.qt.debug=true") : QString());
    {
      TQtMessageCapture capture;
      qCWarning(lcQpaPretend, "held before the failure");
      // Folding covers what is already held and what still comes: one message is logged on each
      // side of this call.
      capture.Fold();
      qWarning("link: error\n");  // Qt's shader log ends with a line break
    }
    // The original category moves into the text and the final line break goes, so "link: error\n"
    // becomes "default: link: error".
    const std::vector<TSeen> expected{
        {QtDebugMsg, "merovin.qt", "qt.qpa.pretend: held before the failure"},
        {QtDebugMsg, "merovin.qt", "default: link: error"}};
    EXPECT_EQ(seen, shown ? expected : std::vector<TSeen>{});
  }
}

TEST_F(QtMessageCapture, LetsTheProgramsOwnAndOtherThreadsMessagesPassAtOnce) {
  TQtMessageCapture capture;
  qCWarning(lcOwn, "ours");
  std::thread([] { qCWarning(lcQpaPretend, "another thread's"); }).join();
  // Compared while the capture still lives, so neither message can have been held.
  EXPECT_EQ(seen, (std::vector<TSeen>{{QtWarningMsg, "merovin.own", "ours"},
                                      {QtWarningMsg, "qt.qpa.pretend", "another thread's"}}));
}

TEST_F(QtMessageCapture, OneMadeWhileAnotherLivesLeavesTheHoldingToThatOne) {
  {
    TQtMessageCapture outer;
    {
      TQtMessageCapture inner;
      qCWarning(lcQpaPretend, "inner");
      inner.Fold();
    }
    EXPECT_EQ(seen, std::vector<TSeen>{});
    outer.Fold();
  }
  // Only this one may appear: the inner message was folded by the outer capture.
  qCWarning(lcQpaPretend, "after both");
  EXPECT_EQ(seen, (std::vector<TSeen>{{QtWarningMsg, "qt.qpa.pretend", "after both"}}));
}

using QtMessageCaptureDeathTest = QtMessageCapture;

TEST_F(QtMessageCaptureDeathTest, AFatalMessageGoesToItsHandlerWithWhatWasHeld) {
  const auto fail = [] {
    TQtMessageCapture capture([](TQtMessageCapture& held) {
      held.Fold();
      std::fputs("merovin: the one line\n", stderr);
      // Leaves at once with status 1, without running destructors and before qFatal can abort.
      std::_Exit(1);
    });
    qCWarning(lcQpaPretend, "could not connect");
    qFatal("no platform plugin could be initialized");
  };
  // The whole of standard error: nothing of Qt's.
  EXPECT_EXIT(fail(), testing::ExitedWithCode(1), "^merovin: the one line\n$");
}

TEST_F(QtMessageCaptureDeathTest, WithoutAFatalHandlerEverythingHeldShowsBeforeTheAbort) {
  const auto fail = [] {
    // Must come before the capture is made, since held messages go to the handler that was in
    // place then.
    qInstallMessageHandler(nullptr);  // Qt's own, which writes to standard error
    TQtMessageCapture capture;
    qCWarning(lcQpaPretend, "could not connect");
    qFatal("no platform plugin could be initialized");
  };
  EXPECT_DEATH(fail(), "could not connect\n.*no platform plugin could be initialized");
}

}  // namespace
}  // namespace merovin
