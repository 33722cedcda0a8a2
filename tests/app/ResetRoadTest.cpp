#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <utility>
#include <vector>

#include "Control3D.h"
#include "DialValue.h"
#include "FloatAnimation.h"
#include "HandClock.h"
#include "RotationHandlers.h"

namespace merovin {
namespace {

// A dial that records every value it reports.
struct TRecordingDial : TDialValue {
  TRecordingDial() { SetFrequency(10); }
  void ValueChanged() override { reported.push_back(Value()); }
  std::vector<float> reported;
};

// The dials, Dummy1 and the reset animations with their handlers, wired as the main form wires
// them.
struct THeadlessFrame : TRotationHandlers<THeadlessFrame> {
  THeadlessFrame() {
    for (TFloatAnimation* animation : {FloatAnimationX, FloatAnimationY, FloatAnimationZ}) {
      animation->SetPropertyName("Value");
      animation->SetStartFromCurrent(true);
      animation->SetDuration(0.5f);
    }
    WireDialHandlers();
  }

  THandClock hand;
  TRecordingDial dialX, dialY, dialZ;
  TControl3D dummy;
  TFloatAnimation animationX{dialX, hand.clock}, animationY{dialY, hand.clock},
      animationZ{dialZ, hand.clock};

  TRecordingDial* ArcDial_X = &dialX;
  TRecordingDial* ArcDial_Y = &dialY;
  TRecordingDial* ArcDial_Z = &dialZ;
  TControl3D* Dummy1 = &dummy;
  TFloatAnimation* FloatAnimationX = &animationX;
  TFloatAnimation* FloatAnimationY = &animationY;
  TFloatAnimation* FloatAnimationZ = &animationZ;
};

struct ResetRoad : testing::Test {
  THeadlessFrame frame;
  void Tick(int count = 1, int ms = 30) {
    for (int i = 0; i < count; ++i)
      frame.hand.Advance(ms);
  }
};

TEST_F(ResetRoad, DialsDriveDummy1sAngles) {
  frame.dialX.SetValue(90);
  frame.dialY.SetValue(-40);
  frame.dialZ.SetValue(180);
  EXPECT_EQ(frame.dummy.RotationAngle().Point(), (TPoint3D{90, -40, 180}));
  const TQuaternion3D expected = StepQuaternion(90, {1, 0, 0}) * StepQuaternion(-40, {0, 1, 0}) *
                                 StepQuaternion(180, {0, 0, 1});
  EXPECT_EQ(frame.dummy.Quaternion(), expected);
}

TEST_F(ResetRoad, ADialAt90StepsDownOnTheDescribedTicks) {
  frame.dialX.SetValue(90);
  frame.dialX.reported.clear();
  frame.Button1Click(nullptr);
  std::vector<std::pair<int, float>> changes;
  for (int tick = 1; tick <= 17; ++tick) {
    const std::size_t before = frame.dialX.reported.size();
    Tick();
    if (frame.dialX.reported.size() != before)
      changes.emplace_back(tick, frame.dialX.Value());
  }
  const std::vector<std::pair<int, float>> expected = {
      {1, 80}, {3, 70}, {5, 60}, {7, 50}, {9, 40}, {11, 30}, {13, 20}, {14, 10}, {16, 0}};
  EXPECT_EQ(changes, expected);
  EXPECT_FALSE(frame.animationX.Running());
  EXPECT_EQ(frame.dummy.Quaternion(), kIdentityQuaternion);
  EXPECT_EQ(frame.dummy.LocalMatrix(), kIdentityMatrix);
}

// Each tick on which the dial shows a new value, with that value, and the tick that ends the reset.
struct TCourse {
  std::vector<std::pair<int, float>> Steps;
  int LastTick = 0;
  friend bool operator==(const TCourse&, const TCourse&) = default;
};

void PrintTo(const TCourse& course, std::ostream* out) {
  for (const auto& [tick, value] : course.Steps)
    *out << tick << ":" << value << " ";
  *out << "ends at " << course.LastTick;
}

// The reset's course from start value s, worked out from the described rules alone: the clock's
// 32-bit time after each 30 ms tick, the value s + (0 - s) * t rounded once to 32 bits (s * t is
// exact in double), then the nearest multiple of 10, a half going to the even one.
TCourse DescribedCourse(int s) {
  TCourse course;
  float clockSec = 0, elapsedSec = 0, shown = static_cast<float>(s);
  for (int tick = 1; course.LastTick == 0; ++tick) {
    const auto nowSec = static_cast<float>(tick * 30 / 1000.0);
    elapsedSec += nowSec - clockSec;
    clockSec = nowSec;
    if (elapsedSec >= 0.5f) {
      elapsedSec = 0.5f;
      course.LastTick = tick;
    }
    const float t = elapsedSec / 0.5f;
    const auto written = static_cast<float>(s - s * static_cast<double>(t));
    const auto dial = static_cast<float>(10 * std::nearbyint(written / 10.0));
    if (dial != shown)
      course.Steps.emplace_back(tick, dial);
    shown = dial;
  }
  return course;
}

TEST(ResetCourse, EveryStartValueStepsDownAsDescribed) {
  // Worked by hand where the rounding is closest: from 50 the value at tick 5 is 35 once rounded
  // to 32 bits (a tie, to 40), and at tick 15 just above 5 (to 10), so 0 comes only at tick 16.
  // T reaches 0.51 at tick 17, which ends every reset.
  const std::pair<int, TCourse> byHand[] = {
      {50, {{{2, 40}, {6, 30}, {9, 20}, {12, 10}, {16, 0}}, 17}},
      {-50, {{{2, -40}, {6, -30}, {9, -20}, {12, -10}, {16, 0}}, 17}},
  };
  for (const auto& [start, course] : byHand)
    EXPECT_EQ(DescribedCourse(start), course) << "from " << start;

  for (int start = -180; start <= 180; start += 10) {
    SCOPED_TRACE(testing::Message() << "from " << start);
    THeadlessFrame frame;
    frame.dialX.SetValue(static_cast<float>(start));
    frame.Button1Click(nullptr);
    TCourse course;
    for (int tick = 1; frame.animationX.Running() && tick < 100; ++tick) {
      const std::size_t before = frame.dialX.reported.size();
      frame.hand.Advance(30);
      if (frame.dialX.reported.size() != before)
        course.Steps.emplace_back(tick, frame.dialX.Value());
      course.LastTick = tick;
    }
    EXPECT_EQ(course, DescribedCourse(start));
    EXPECT_EQ(frame.dialX.Value(), 0);
  }
}

TEST_F(ResetRoad, HalfwayValuesGoToTheEvenMultiple) {
  frame.dialX.SetValue(90);
  frame.Button1Click(nullptr);
  Tick(1, 250);
  EXPECT_EQ(frame.animationX.CurrentTime(), 0.25f);
  EXPECT_EQ(frame.dialX.Value(), 40);  // 45 written
}

TEST_F(ResetRoad, ASecondClickStartsAFreshHalfSecondFromThePresentValue) {
  frame.dialX.SetValue(90);
  frame.Button1Click(nullptr);
  Tick(1, 250);
  frame.Button1Click(nullptr);
  EXPECT_EQ(frame.animationX.StartValue(), 40);
  EXPECT_EQ(frame.animationX.CurrentTime(), 0);
  Tick(1, 490);
  EXPECT_TRUE(frame.animationX.Running());
  EXPECT_EQ(frame.dialX.Value(), 0);  // 0.8 written: rounds to 0 already
  Tick(1, 10);
  EXPECT_FALSE(frame.animationX.Running());
}

TEST_F(ResetRoad, ADelayedTickAppliesTheWholeElapsedTime) {
  frame.dialX.SetValue(-170);
  frame.dialY.SetValue(60);
  frame.Button1Click(nullptr);
  Tick(1, 30);
  Tick(1, 700);  // the loop was busy
  EXPECT_EQ(frame.dialX.Value(), 0);
  EXPECT_EQ(frame.dialY.Value(), 0);
  EXPECT_FALSE(frame.hand.running);
  EXPECT_EQ(frame.dummy.Quaternion(), kIdentityQuaternion);
}

TEST_F(ResetRoad, EachTickWritesOverADragAndEndsAtZero) {
  frame.dialZ.SetValue(120);
  frame.Button1Click(nullptr);
  Tick(3);
  frame.dialZ.SetPressed(true);
  frame.dialZ.SetValue(-150);  // the pointer drags during the reset
  Tick();
  EXPECT_NE(frame.dialZ.Value(), -150);
  Tick(20);
  EXPECT_EQ(frame.dialZ.Value(), 0);
  EXPECT_EQ(frame.dummy.RotationAngle().Point(), (TPoint3D{0, 0, 0}));
  EXPECT_EQ(frame.dummy.Quaternion(), kIdentityQuaternion);
}

TEST_F(ResetRoad, WithinATickTheDialsStepInTheOrderZYX) {
  frame.dialX.SetValue(90);
  frame.dialY.SetValue(90);
  frame.dialZ.SetValue(90);
  const TQuaternion3D before = frame.dummy.Quaternion();
  frame.Button1Click(nullptr);
  Tick(1, 100);  // each dial goes 90 -> 70
  const TQuaternion3D expected = before * StepQuaternion(-20, {0, 0, 1}) *
                                 StepQuaternion(-20, {0, 1, 0}) * StepQuaternion(-20, {1, 0, 0});
  EXPECT_EQ(frame.dummy.Quaternion(), expected);
}

TEST_F(ResetRoad, AResetFromZeroChangesNothingAndStillRunsItsCourse) {
  frame.Button1Click(nullptr);
  EXPECT_TRUE(frame.hand.running);
  Tick(16);
  EXPECT_TRUE(frame.animationZ.Running());
  Tick();
  EXPECT_TRUE(frame.dialX.reported.empty());
  EXPECT_TRUE(frame.dialY.reported.empty());
  EXPECT_TRUE(frame.dialZ.reported.empty());
  EXPECT_FALSE(frame.hand.running);
}

TEST_F(ResetRoad, ARepeatedReportWritesTheAngleDummy1AlreadyHas) {
  frame.dialY.SetValue(30);
  const TQuaternion3D turned = frame.dummy.Quaternion();
  frame.ArcDial_YChange(&frame.dialY);  // as the extra report at the end of a drag
  EXPECT_EQ(frame.dummy.Quaternion(), turned);
}

}  // namespace
}  // namespace merovin
