/*
 * Runs whole program lives through App(): CreateForm records a form and the caller's pointer
 * variable, and Run builds the forms in order, shows the first, and frees them when that one
 * closes or a later one fails to build. Run blocks in the event loop, so a test queues its checks
 * and the closing of the main form with a zero timer before calling it, and judges the results
 * after it returns. The test forms write to one static log, which the fixture empties before each
 * test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "AppTesting.h"

namespace merovin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// What the forms of these tests went through, in order.
struct TFormLog {
  // Static, so the entries written by the forms' destructors can still be read once Run has freed
  // the forms.
  static inline std::vector<std::string> entries;
};

// Logs its building, its first event and its freeing under `kName`.
template <char kName>
class TLoggedForm : public TForm {
 public:
  TLoggedForm() {
    TFormLog::entries.push_back(std::string("build ") + kName);
    // With the form as context, Qt drops the call if the form is freed before the event loop gets
    // to it.
    QTimer::singleShot(0, this, [] { TFormLog::entries.push_back(std::string("event ") + kName); });
  }
  ~TLoggedForm() override { TFormLog::entries.push_back(std::string("free ") + kName); }
};

using TFirstForm = TLoggedForm<'1'>;
using TSecondForm = TLoggedForm<'2'>;

// Refuses the first close.
class TReluctantForm : public TForm {
 public:
  int closeRequests = 0;

 protected:
  void closeEvent(QCloseEvent* event) override {
    // A close event arrives accepted, so leaving the second one alone lets the form close.
    if (++closeRequests == 1) {
      event->ignore();
    }
  }
};

class TFailingForm : public TForm {
 public:
  TFailingForm() { throw std::runtime_error("cannot build"); }
};

class RunTest : public testing::Test {
 protected:
  void SetUp() override { TFormLog::entries.clear(); }

  // Runs `action` on `form` from the event loop, once it is running.
  static void Later(TForm* form, std::function<void()> action) {
    // The action waits for a later turn of the loop, after the handler that queued it has
    // returned, and is dropped if the form is gone by then.
    QTimer::singleShot(0, form, std::move(action));
  }
};

TEST_F(RunTest, CreateFormBuildsNothing) {
  TFirstForm* first = nullptr;
  App().CreateForm(first);
  EXPECT_EQ(first, nullptr);
  EXPECT_THAT(TFormLog::entries, IsEmpty());
  EXPECT_EQ(App().MainForm(), nullptr);

  // Run consumes the record, so it does not reach other tests.
  QTimer::singleShot(0, [&] { first->close(); });
  // The lambda holds the pointer by reference, so it reads what Run has stored there by the time
  // the timer fires, not the null of now.
  EXPECT_EQ(App().Run(), 0);
}

TEST_F(RunTest, BuildsInOrderShowsTheMainFormAndFreesAllWhenItCloses) {
  TFirstForm* first = nullptr;
  TSecondForm* second = nullptr;
  App().CreateForm(first);
  App().CreateForm(second);
  // Each flag starts at the opposite of what is expected, so a lambda that never ran fails the
  // test.
  bool firstShown = false;
  bool secondShown = true;
  bool mainFormIsFirst = false;
  QTimer::singleShot(0, [&] {
    firstShown = first->isVisible();
    secondShown = second->isVisible();
    mainFormIsFirst = App().MainForm() == first;
    first->close();
  });

  EXPECT_EQ(App().Run(), 0);

  EXPECT_TRUE(firstShown);
  EXPECT_FALSE(secondShown);
  EXPECT_TRUE(mainFormIsFirst);
  // The variables outlive the forms; Run sets them back to null, so they do not dangle.
  EXPECT_EQ(first, nullptr);
  EXPECT_EQ(second, nullptr);
  EXPECT_EQ(App().MainForm(), nullptr);
  // No event reaches a form before every form is built.
  EXPECT_THAT(TFormLog::entries,
              ElementsAre("build 1", "build 2", "event 1", "event 2", "free 2", "free 1"));
}

// With nothing recorded there is no main form whose closing could end a loop, so Run must not
// enter one that waits.
TEST_F(RunTest, WithoutAFormReturnsAtOnce) {
  EXPECT_EQ(App().Run(), 0);
}

struct TCloseRoute {
  const char* name;
  std::function<void(TForm&)> close;
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second testing::Test
// beside the one from RunTest.
class CloseRouteTest : public RunTest, public testing::WithParamInterface<TCloseRoute> {};

TEST_P(CloseRouteTest, ClosingTheMainFormEndsTheProgram) {
  TFirstForm* first = nullptr;
  App().CreateForm(first);
  QTimer::singleShot(0, [&] { GetParam().close(*first); });
  EXPECT_EQ(App().Run(), 0);
  EXPECT_EQ(first, nullptr);
  EXPECT_EQ(TFormLog::entries.back(), "free 1");
}

// The second route needs windowHandle(), which is null until the form has a native window; by the
// time the timer fires Run has shown the form.
INSTANTIATE_TEST_SUITE_P(
    Routes, CloseRouteTest,
    testing::Values(TCloseRoute{"Widget", [](TForm& form) { form.close(); }},
                    // The road of the close button and the system menu.
                    TCloseRoute{"WindowSystem", [](TForm& form) { form.windowHandle()->close(); }}),
    TCaseName());

TEST_F(RunTest, ClosingAnotherFormKeepsTheProgramRunning) {
  TFirstForm* first = nullptr;
  TSecondForm* second = nullptr;
  App().CreateForm(first);
  App().CreateForm(second);
  bool mainFormOpenAfterwards = false;
  QTimer::singleShot(0, [&] {
    second->show();
    second->close();
    // Asked on a later turn of the loop, which shows that the loop outlived the second form's
    // close.
    Later(first, [&] {
      mainFormOpenAfterwards = first->isVisible();
      first->close();
    });
  });
  EXPECT_EQ(App().Run(), 0);
  EXPECT_TRUE(mainFormOpenAfterwards);
}

TEST_F(RunTest, ARefusedCloseKeepsTheProgramRunning) {
  TReluctantForm* form = nullptr;
  App().CreateForm(form);
  bool openAfterRefusal = false;
  QTimer::singleShot(0, [&] {
    form->close();
    Later(form, [&] {
      // The count of 1 proves that the close was asked for and refused, not merely lost.
      openAfterRefusal = form->isVisible() && form->closeRequests == 1;
      form->close();
    });
  });
  EXPECT_EQ(App().Run(), 0);
  EXPECT_TRUE(openAfterRefusal);
}

TEST_F(RunTest, AFormThatFailsToBuildFreesTheOnesBuiltBefore) {
  TFirstForm* first = nullptr;
  TFailingForm* failing = nullptr;
  App().CreateForm(first);
  App().CreateForm(failing);
  EXPECT_THROW(App().Run(), std::runtime_error);
  EXPECT_EQ(first, nullptr);
  EXPECT_EQ(failing, nullptr);
  // There is no "event 1": the failure comes while the forms are being built, before any event is
  // delivered.
  EXPECT_THAT(TFormLog::entries, ElementsAre("build 1", "free 1"));
}

}  // namespace
}  // namespace merovin
