/*
 * Tests how a dial rounds written values to its frequency, when a write turns the indicator or
 * raises the change event, and that the value can be reached by property name. Except for one
 * direct call of the rounding function, the tests write to a fresh counting dial. They then
 * compare its value with what its two hooks recorded.
 */
#include <gtest/gtest.h>

#include <string>

#include "DialValue.h"

namespace merovin {
namespace {

struct TCountedDial : TDialValue {
  TCountedDial() {
    SetFrequency(10);
    OnChange = [this](TObject* sender) {
      EXPECT_EQ(sender, this);
      ++changes;
      order += "event ";
    };
  }
  void ValueChanged() override {
    ++indicatorTurns;
    order += "indicator ";
  }
  int changes = 0;
  int indicatorTurns = 0;
  std::string order;
};

struct RoundingCase {
  float written;
  float value;
};

TEST(DialValue, RoundsToAMultipleOfTheFrequencyHalvesToEven) {
  // 45 / 10 is 4.5 and goes to the even 4, giving 40, while 55 gives 5.5, then 6 and 60.
  const RoundingCase cases[] = {{44, 40},     {45, 40},   {55, 60}, {-45, -40}, {175, 180},
                                {-175, -180}, {4.99f, 0}, {15, 20}, {-15, -20}, {-4.99f, 0}};
  for (const auto& c : cases) {
    TCountedDial dial;
    dial.SetValue(c.written);
    EXPECT_EQ(dial.Value(), c.value) << "written " << c.written;
    EXPECT_EQ(dial.changes, c.value == 0 ? 0 : 1) << "written " << c.written;
  }
}

TEST(DialValue, ZeroFrequencyKeepsTheValue) {
  EXPECT_EQ(RoundToFrequency(4.99f, 0), 4.99f);
}

TEST(DialValue, RaisesOnlyOnAChange) {
  TCountedDial dial;
  dial.SetValue(30);
  // 31 rounds to the 30 already held, so neither hook runs.
  dial.SetValue(31);
  dial.SetValue(30);
  EXPECT_EQ(dial.changes, 1);
  EXPECT_EQ(dial.order, "indicator event ");
}

TEST(DialValue, PressedWithoutTrackingTurnsTheIndicatorButRaisesNothing) {
  TCountedDial dial;
  dial.SetTracking(false);
  dial.SetPressed(true);
  dial.SetValue(50);
  EXPECT_EQ(dial.Value(), 50);
  EXPECT_EQ(dial.indicatorTurns, 1);
  EXPECT_EQ(dial.changes, 0);
  dial.SetTracking(true);
  dial.SetValue(60);
  EXPECT_EQ(dial.changes, 1);
}

TEST(DialValue, SettingTheFrequencyNeitherRoundsNorRaises) {
  TCountedDial dial;
  dial.SetFrequency(0);
  dial.SetValue(7);
  // The held 7 stays although it is no multiple of 10; the single change is the earlier write.
  dial.SetFrequency(10);
  EXPECT_EQ(dial.Value(), 7);
  EXPECT_EQ(dial.changes, 1);
}

TEST(DialValue, OffersItsValueAsAnAnimatableFloatProperty) {
  TCountedDial dial;
  auto property = dial.FindFloatProperty("Value");
  ASSERT_TRUE(property);
  // A write through the property is rounded too: 24 becomes 20.
  property->Set(24);
  EXPECT_EQ(property->Get(), 20);
  EXPECT_FALSE(dial.FindFloatProperty("Frequency"));
}

}  // namespace
}  // namespace merovin
