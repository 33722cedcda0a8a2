/*
 * Checks that a dial that comes to hold -0 announces the same plain 0 that its accessible value
 * interface reports. Each case puts a fresh dial at a start value, takes one route to -0 and
 * compares the single ValueChanged event with currentValue. The event recorder is created after
 * the start value is set, so that write is not counted.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QTest>
#include <cmath>
#include <functional>

#include "AccessibilityBus.h"
#include "AccessibilityEvents.h"
#include "ArcDial.h"
#include "HandClock.h"
#include "TestWindow.h"

namespace merovin {
namespace {

// A route by which a dial at `startDeg` comes to hold -0: a value that rounds to 0 from below.
struct TNegativeZeroCase {
  const char* name;
  float startDeg;
  std::function<void(TArcDial&)> route;
};

TEST(ArcDialValueEvent, TellsTheValueCurrentValueReportsWhereTheDialHoldsMinusZero) {
  const TNegativeZeroCase cases[] = {
      {"a write of -4", 10, [](TArcDial& dial) { dial.SetValue(-4); }},
      {"a write of -0", 10, [](TArcDial& dial) { dial.SetValue(-0.0f); }},
      // Just below the centre's right: 4 degrees below 0.
      {"a drag", 20,
       [](TArcDial& dial) {
         QTest::mousePress(&dial, Qt::LeftButton, {}, {29, 15});
         QTest::mouseMove(&dial, {29, 16});
         QTest::mouseRelease(&dial, Qt::LeftButton, {}, {29, 16});
       }},
  };
  const TAccessibilityBus bus;
  ASSERT_TRUE(bus.Joined());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    THandClock hand;
    TTestWindow window;
    auto* dial = new TArcDial(&window, hand.clock);
    dial->setGeometry(40, 15, 30, 30);
    // With steps of 10, -4 rounds to -0. The drag ends 14 pixels right of the centre (15, 15) and
    // 1 below it, about -4.1 degrees, which rounds the same way.
    dial->SetFrequency(10);
    ASSERT_TRUE(window.ShowActive());
    dial->SetValue(c.startDeg);
    const TAccessibilityEvents events;
    c.route(*dial);
    ASSERT_EQ(dial->Value(), 0);
    // -0 == 0 is true, so the check above passes for either zero and the sign needs its own. A
    // route that ended at +0 would prove nothing.
    ASSERT_TRUE(std::signbit(dial->Value())) << "the route leaves the dial at +0";
    const auto told = events.Of(QAccessible::ValueChanged, dial);
    ASSERT_EQ(told.size(), 1u);
    const double reported =
        QAccessible::queryAccessibleInterface(dial)->valueInterface()->currentValue().toDouble();
    EXPECT_EQ(told[0].Value.toDouble(), reported);
    // The comparison above cannot tell -0 from 0 either.
    EXPECT_FALSE(std::signbit(told[0].Value.toDouble())) << "-0 told";
  }
}

}  // namespace
}  // namespace merovin
