/*
 * Runs a TFloatAnimation on the clock of a TQtClockTimer and checks that the timer is active just
 * while the animation runs, and that its timeouts carry the animation to its end.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "FloatAnimation.h"
#include "QtClockTimer.h"

namespace merovin {
namespace {

struct TTarget : TAnimationTarget {
  // Answers to whatever name is asked for; the accessors capture this, so the target must outlive
  // their use.
  std::optional<TFloatProperty> FindFloatProperty(std::string_view) override {
    return TFloatProperty{[this] { return value; }, [this](float v) { value = v; }};
  }
  bool IsShown() const override { return true; }

  // Starts away from 0, so that the 0 found at the end proves the animation wrote it.
  float value = 10;
};

struct QtClockTimerFixture : testing::Test {
  TQtClockTimer host;
  TTarget target;
  TFloatAnimation animation{target, host.Clock()};

  void SetUp() override { animation.SetPropertyName("Value"); }
};

TEST_F(QtClockTimerFixture, TheTimerRunsOnlyWhileSomethingAnimates) {
  EXPECT_FALSE(host.TimerActive());
  animation.Start();
  EXPECT_TRUE(host.TimerActive());
  animation.Stop();
  EXPECT_FALSE(host.TimerActive());
}

// The one test on the real timer: it waits for its timeouts, never for a time.
TEST_F(QtClockTimerFixture, ItsTimeoutsAdvanceTheClockToTheEnd) {
  animation.Start();
  EXPECT_TRUE(QTest::qWaitFor([this] { return !animation.Running(); }, 10'000));
  EXPECT_EQ(target.value, 0);
  // The last timeout may come after the exact end, so the time can exceed the duration.
  EXPECT_GE(host.Clock().Time(), animation.Duration());
  EXPECT_FALSE(host.TimerActive());
}

}  // namespace
}  // namespace merovin
