/*
 * Checks the hover fade of a dial and a button against a clock moved by hand. The fixture builds
 * the control through the case's factory, shows the window and parks the pointer outside. Enter
 * and Leave then move the pointer and hand.Advance moves the time, so the fill colour at each step
 * can be predicted exactly. A fade takes 200 ms, and the clock must stop once it ends.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <functional>

#include "ArcDial.h"
#include "Button.h"
#include "HandClock.h"
#include "PaintCounter.h"
#include "TestWindow.h"

namespace merovin {
namespace {

constexpr TAlphaColor kFill = 0xFFEFEFEF;
constexpr TAlphaColor kHoverFill = 0xFFA5D9FF;
// Red is (0xEF + 0xA5) / 2 = 0xCA, green (0xEF + 0xD9) / 2 = 0xE4 and blue (0xEF + 0xFF) / 2 =
// 0xF7.
constexpr TAlphaColor kHalfway = 0xFFCAE4F7;  // each channel halfway, rounded

TEST(MixColors, MixesEachChannelAndEndsExactly) {
  EXPECT_EQ(MixColors(kFill, kHoverFill, 0), kFill);
  EXPECT_EQ(MixColors(kFill, kHoverFill, 0.5f), kHalfway);
  EXPECT_EQ(MixColors(kFill, kHoverFill, 1), kHoverFill);
  // Alpha is mixed like the other channels and rounded to nearest: a quarter of 255 is 63.75,
  // which gives 64 = 0x40. The colours give 0x80 / 4 = 0x20, 0x40 / 4 = 0x10 and 0x20 / 4 = 0x08.
  EXPECT_EQ(MixColors(0x00000000, 0xFF804020, 0.25f), 0x40201008u);
}

using TMakeControl = std::function<THoverControl*(QWidget* parent, TAnimationClock& clock)>;

struct HoverCase {
  const char* name;
  TMakeControl make;
  QRect geometry;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// HoverCase.
void PrintTo(const HoverCase& c, std::ostream* os) {
  *os << c.name;
}

// A control in a window, the pointer first outside it.
struct HoverFade : testing::TestWithParam<HoverCase> {
  THandClock hand;
  TTestWindow window{{200, 60}};
  // Uses `window` and `hand`, so it must be declared after them. The window owns the control.
  THoverControl* control = GetParam().make(&window, hand.clock);

  void SetUp() override {
    control->setGeometry(GetParam().geometry);
    ASSERT_TRUE(window.ShowActive());
    // Clear of both geometries, which end at x = 69 for the dial and x = 164 for the button. The
    // pointer may still be where an earlier test left it.
    QTest::mouseMove(&window, {190, 55});
  }

  void Enter() { QTest::mouseMove(control, {10, 10}); }
  void Leave() { QTest::mouseMove(&window, {190, 55}); }
};

TEST_P(HoverFade, FadesInAndOutInAFifthOfASecondOnTheClock) {
  EXPECT_EQ(control->FillColor(), kFill);
  Enter();
  EXPECT_TRUE(hand.running);
  // Entering only starts the clock; the colour changes with its ticks.
  EXPECT_EQ(control->FillColor(), kFill);
  hand.Advance(100);
  EXPECT_EQ(control->FillColor(), kHalfway);
  hand.Advance(100);
  EXPECT_EQ(control->FillColor(), kHoverFill);
  EXPECT_FALSE(hand.running);
  Leave();
  hand.Advance(100);
  EXPECT_EQ(control->FillColor(), kHalfway);
  hand.Advance(100);
  EXPECT_EQ(control->FillColor(), kFill);
  EXPECT_FALSE(hand.running);
}

TEST_P(HoverFade, ALeaveMidwayFadesBackFromWhereItStands) {
  Enter();
  hand.Advance(100);
  Leave();
  EXPECT_EQ(control->FillColor(), kHalfway);
  hand.Advance(100);
  // The way back takes the full 200 ms from wherever it begins: from 0.5, half of that time leads
  // to 0.25, not to 0.
  EXPECT_EQ(control->FillColor(), MixColors(kFill, kHoverFill, 0.25f));
  hand.Advance(100);
  EXPECT_EQ(control->FillColor(), kFill);
  EXPECT_FALSE(hand.running);
}

TEST_P(HoverFade, EachStepRepaints) {
  TPaintCounter paints(*control);
  Enter();
  // Discards the repaints that entering caused, so the counts below belong to the clock's steps.
  paints.Paints();
  hand.Advance(100);
  EXPECT_GT(paints.Paints(), 0);
  hand.Advance(100);
  EXPECT_GT(paints.Paints(), 0);
}

TEST_P(HoverFade, DrawsTheFadedFill) {
  Enter();
  // The clock has not moved since Enter, so this image still has the unfaded fill.
  const QImage before = control->grab().toImage();
  hand.Advance(200);
  EXPECT_NE(control->grab().toImage(), before);
}

INSTANTIATE_TEST_SUITE_P(Controls, HoverFade,
                         testing::Values(HoverCase{"ArcDial",
                                                   [](QWidget* parent, TAnimationClock& clock) {
                                                     return new TArcDial(parent, clock);
                                                   },
                                                   {40, 15, 30, 30}},
                                         HoverCase{"Button",
                                                   [](QWidget* parent, TAnimationClock& clock) {
                                                     return new TButton(parent, clock);
                                                   },
                                                   {20, 15, 145, 29}}),
                         [](const testing::TestParamInfo<HoverCase>& testInfo) {
                           return testInfo.param.name;
                         });

}  // namespace
}  // namespace merovin
