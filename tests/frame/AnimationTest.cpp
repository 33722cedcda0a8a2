/*
 * Runs TFloatAnimation against a clock moved by hand and a target that logs each value written, so
 * timing and values can be checked without waiting. Start binds the property by name, writes the
 * first value and joins the clock, whose ticks write the later ones until the duration is over.
 * hand.Advance adds milliseconds and delivers a tick, while changing hand.nowMs lets time pass
 * without one. The clock's timer must run only while an animation is on it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FloatAnimation.h"
#include "HandClock.h"

namespace merovin {
namespace {

// A parent with one float property that records every write.
struct TRecordingTarget : TAnimationTarget {
  std::optional<TFloatProperty> FindFloatProperty(std::string_view name) override {
    // Failed lookups count too, so a test can see how often an animation searched.
    ++lookups;
    if (name != "Value")
      return std::nullopt;
    // Both functions capture `this`, so the target must outlive an animation bound to it. The
    // fixture therefore declares it before the animation.
    return TFloatProperty{[this] { return value; },
                          [this](float v) {
                            value = v;
                            writes.push_back(v);
                          }};
  }
  bool IsShown() const override { return shown; }

  float value = 0;
  bool shown = true;
  int lookups = 0;
  std::vector<float> writes;
};

struct AnimationFixture : testing::Test {
  THandClock hand;
  TRecordingTarget target;
  TFloatAnimation animation{target, hand.clock};

  void SetUp() override {
    animation.SetPropertyName("Value");
    animation.SetDuration(0.5f);
    animation.SetStartFromCurrent(true);
  }
};

TEST_F(AnimationFixture, TimerRunsOnlyWhileSomethingAnimates) {
  EXPECT_FALSE(hand.running);
  animation.Start();
  EXPECT_TRUE(hand.running);
  EXPECT_EQ(hand.startedPeriodMs, 30);
  // 16 ticks of 30 ms make 480 ms, short of the half second, and the 17th reaches 510 ms and ends
  // the animation.
  for (int tick = 0; tick < 17; ++tick)
    hand.Advance(30);
  EXPECT_FALSE(animation.Running());
  EXPECT_FALSE(hand.running);
  EXPECT_EQ(hand.clock.Count(), 0u);
}

TEST_F(AnimationFixture, ARestartTakesTheClocksTimeAnewFromTheStart) {
  animation.Start();
  for (int tick = 0; tick < 17; ++tick)
    hand.Advance(30);
  // The timer is stopped, so this hour passes without a tick. It must not turn up in the first
  // step after the restart.
  hand.nowMs += 3'600'000;  // an idle hour
  target.value = 100;
  animation.Start();
  // The clock starts again from 0 because nothing else was running on it.
  EXPECT_EQ(hand.clock.Time(), 0);
  hand.Advance(30);
  EXPECT_FLOAT_EQ(hand.clock.Delta(), 0.03f);
  EXPECT_FLOAT_EQ(animation.CurrentTime(), 0.03f);
  EXPECT_EQ(hand.starts, 2);
}

TEST_F(AnimationFixture, ATickNoLaterThanTheClocksTimeDoesNothing) {
  animation.Start();
  hand.Advance(30);
  const float time = animation.CurrentTime();
  hand.Advance(0);
  EXPECT_EQ(animation.CurrentTime(), time);
  // The time now lies before the last tick. A negative step would move the animation backwards, so
  // the tick must be ignored.
  hand.nowMs -= 10;  // a counter that stepped back
  hand.Advance(0);
  EXPECT_EQ(animation.CurrentTime(), time);
}

TEST_F(AnimationFixture, DeltaCountsFromThePreviousTickForALateStarter) {
  TRecordingTarget other;
  TFloatAnimation late(other, hand.clock);
  late.SetPropertyName("Value");
  animation.Start();
  hand.Advance(30);
  // These 20 ms pass without a tick. The next tick comes 10 ms after `late` starts but 30 ms after
  // the previous one, and `late` is given the whole 0.03 s.
  hand.nowMs += 20;
  late.Start();
  hand.Advance(10);
  EXPECT_FLOAT_EQ(late.CurrentTime(), 0.03f);
}

TEST_F(AnimationFixture, StartBindsOnceAndReadsTheCurrentValue) {
  target.value = 90;
  animation.Start();
  EXPECT_EQ(animation.StartValue(), 90);
  EXPECT_EQ(target.writes, std::vector<float>{90});  // T = 0 writes the start value back
  target.value = 40;
  // A second Start while running reads the value again, 40 in place of 90, but keeps the binding,
  // so there is still one lookup.
  animation.Start();
  EXPECT_EQ(animation.StartValue(), 40);
  EXPECT_EQ(target.lookups, 1);
}

TEST_F(AnimationFixture, AHiddenParentKeepsItFromStarting) {
  target.shown = false;
  target.value = 30;
  // Start returns before the first write and before joining the clock.
  animation.Start();
  EXPECT_FALSE(animation.Running());
  EXPECT_FALSE(hand.running);
  EXPECT_TRUE(target.writes.empty());
}

TEST_F(AnimationFixture, AnUnknownPropertyRunsWithoutWriting) {
  animation.SetPropertyName("Missing");
  animation.Start();
  // Without a property the time still runs, so the animation ends after the usual 17 ticks instead
  // of staying on the clock.
  for (int tick = 0; tick < 17; ++tick)
    hand.Advance(30);
  EXPECT_TRUE(target.writes.empty());
  EXPECT_FALSE(animation.Running());
}

TEST_F(AnimationFixture, DestroyingARunningAnimationTakesItOffTheClock) {
  {
    TFloatAnimation shortLived(target, hand.clock);
    shortLived.Start();
    EXPECT_EQ(hand.clock.Count(), 1u);
  }
  EXPECT_EQ(hand.clock.Count(), 0u);
  EXPECT_FALSE(hand.running);
  // A tick after the destruction must not reach the animation that is gone.
  hand.Advance(30);
}

struct OptionCase {
  const char* name;
  float delaySec;
  bool loop, autoReverse, inverse;
  std::vector<float> writes;  // of a 0 -> 100 animation over 0.1 s, ticks 0.05 s apart
};

TEST(AnimationOptions, DelayLoopAutoReverseInverse) {
  // The looping case never writes 100: on reaching 0.1 s it wraps and writes 0. With auto-reverse
  // it turns round at that point, so 100 is written before it goes back.
  const OptionCase cases[] = {
      {"plain", 0, false, false, false, {0, 50, 100}},
      {"inverse", 0, false, false, true, {100, 50, 0}},
      {"delay", 0.1f, false, false, false, {0, 50, 100}},
      {"loop", 0, true, false, false, {0, 50, 0, 50, 0}},
      {"loop and reverse", 0, true, true, false, {0, 50, 100, 50, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    THandClock hand;
    TRecordingTarget target;
    TFloatAnimation animation(target, hand.clock);
    animation.SetPropertyName("Value");
    animation.SetDuration(0.1f);
    animation.SetStopValue(100);
    animation.SetDelay(c.delaySec);
    animation.SetLoop(c.loop);
    animation.SetAutoReverse(c.autoReverse);
    animation.SetInverse(c.inverse);
    animation.Start();
    // Start makes the first write without a tick, so three values need two ticks. A delay of 0.1 s
    // adds two ticks that write nothing, four in all for the delayed case.
    const int ticks = static_cast<int>(c.writes.size()) - 1 + (c.delaySec > 0 ? 2 : 0);
    for (int tick = 0; tick < ticks; ++tick)
      hand.Advance(50);
    // Ticks of 0.05 s summed in 32 bits land a hair off the exact fractions.
    EXPECT_THAT(target.writes, testing::Pointwise(testing::FloatNear(1e-3f), c.writes));
  }
}

TEST(AnimationOptions, EnablingStartsAndDisablingStops) {
  THandClock hand;
  TRecordingTarget target;
  TFloatAnimation animation(target, hand.clock);
  EXPECT_FALSE(animation.Enabled());
  // No property name is set, so only the running state is tested here.
  animation.SetEnabled(true);
  EXPECT_TRUE(animation.Running());
  animation.SetEnabled(false);
  EXPECT_FALSE(animation.Running());
  EXPECT_FALSE(hand.running);
}

}  // namespace
}  // namespace merovin
