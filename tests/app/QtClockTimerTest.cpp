#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>
#include <functional>

#include "FloatAnimation.h"
#include "QtClockTimer.h"

namespace merovin {
namespace {

// A float property "Value" that tells of each write.
struct TTarget : TAnimationTarget {
  std::optional<TFloatProperty> FindFloatProperty(std::string_view) override {
    return TFloatProperty{[this] { return value; },
                          [this](float v) {
                            value = v;
                            if (written)
                              written();
                          }};
  }
  bool IsShown() const override { return true; }

  float value = 10;
  std::function<void()> written;
};

struct QtClockTimerFixture : testing::Test {
  TQtClockTimer host;
  TTarget target;
  TFloatAnimation animation{target, host.Clock()};

  void SetUp() override {
    animation.SetPropertyName("Value");
    animation.SetStartFromCurrent(true);
  }
};

TEST_F(QtClockTimerFixture, TheTimerRunsOnlyWhileSomethingAnimates) {
  EXPECT_FALSE(host.TimerActive());
  animation.Start();
  EXPECT_TRUE(host.TimerActive());
  animation.Stop();
  EXPECT_FALSE(host.TimerActive());
}

// The one test on the real timer: the event loop runs until the last write, not for a time.
TEST_F(QtClockTimerFixture, ItsTimeoutsCarryAnAnimationToItsEnd) {
  QEventLoop loop;
  target.written = [&] {
    if (target.value == 0)
      loop.quit();
  };
  animation.Start();
  QTimer::singleShot(60'000, &loop, &QEventLoop::quit);  // only against a hang
  loop.exec();
  EXPECT_EQ(target.value, 0);
  EXPECT_FALSE(animation.Running());
  EXPECT_GE(host.Clock().Time(), animation.Duration());
  EXPECT_FALSE(host.TimerActive());
}

}  // namespace
}  // namespace merovin
