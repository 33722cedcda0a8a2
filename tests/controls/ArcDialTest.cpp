/*
 * Tests the rotary dial through each way of turning it: pointer, keys, accessibility interface and
 * animation. Every test builds on DialFixture, which places a dial in a shown window and logs the
 * value at each OnChange, so most expectations compare that log with an exact sequence. Pointer
 * positions become angles around the centre (15, 15), counterclockwise from the right, rounded to
 * multiples of 10 within -180 to 180. The assisted fixture adds a focusable neighbour and switches
 * Qt's accessibility on, since the dial takes the keyboard focus only then. The last tests look at
 * repainting and at the drawn indicator.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "ArcDial.h"
#include "AssistedFocus.h"
#include "FloatAnimation.h"
#include "HandClock.h"
#include "Label.h"
#include "PaintCounter.h"
#include "TestWindow.h"

namespace merovin {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// A 30 x 30 dial with Frequency 10 at (40, 15) in a shown window, recording every OnChange.
struct DialFixture : testing::Test {
  THandClock hand;
  TTestWindow window;
  // The window owns the dial as its Qt parent and deletes it, so the fixture does not.
  TArcDial* dial = new TArcDial(&window, hand.clock);
  std::vector<float> changes;

  void SetUp() override {
    dial->setGeometry(40, 15, 30, 30);
    dial->SetFrequency(10);
    // The value is read inside the handler, so the log also proves that the dial has its new value
    // before it reports it.
    dial->OnChange = [this](TObject* sender) {
      EXPECT_EQ(sender, static_cast<TObject*>(dial));
      changes.push_back(dial->Value());
    };
    ASSERT_TRUE(window.ShowActive());
  }

  // Positions are in the dial's own coordinates and may lie outside it, even at negative values.
  void Press(QPoint pos, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mousePress(dial, button, {}, pos);
  }
  void Move(QPoint pos) { QTest::mouseMove(dial, pos); }
  void Release(QPoint pos, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseRelease(dial, button, {}, pos);
  }
};

struct AngleCase {
  QPoint pos;  // in the dial's own coordinates
  float value;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// AngleCase; failures then show the position and angle instead of raw bytes.
void PrintTo(const AngleCase& c, std::ostream* os) {
  *os << "(" << c.pos.x() << ", " << c.pos.y() << ") -> " << c.value;
}

struct DialAngle : DialFixture, testing::WithParamInterface<AngleCase> {};

// No case expects 0, the starting value, so the move always makes a change. The release reports
// the same value a second time because it differs from the one at the press.
TEST_P(DialAngle, AMoveSetsTheRoundedAngleOnceAndTheReleaseRepeatsIt) {
  const auto [pos, value] = GetParam();
  Press({20, 20});
  EXPECT_THAT(changes, IsEmpty());
  Move(pos);
  EXPECT_EQ(dial->Value(), value);
  EXPECT_THAT(changes, ElementsAre(value));
  Release(pos);
  EXPECT_FALSE(dial->Pressed());
  EXPECT_THAT(changes, ElementsAre(value, value));
}

// The angle is that of (x - 15, 15 - y). For (20, 29) this is (5, -14), or -70.3 degrees, rounded
// to -70. Halves go to the even multiple: 45 is 4.5 steps and becomes 40, while 135 is 13.5 steps
// and becomes 140. On the horizontal, the left side counts as -180, and one pixel higher as 180.
INSTANTIATE_TEST_SUITE_P(PointerRule, DialAngle,
                         testing::Values(AngleCase{{15, 15}, -90},  // the centre itself
                                         AngleCase{{0, 15}, -180},  // on the horizontal, left
                                         AngleCase{{0, 14}, 180},   // one pixel above it
                                         AngleCase{{15, 0}, 90},    // top
                                         AngleCase{{16, 0}, 90},    // 86.2 degrees
                                         AngleCase{{15, 1}, 90},    // top, a pixel lower
                                         AngleCase{{15, 29}, -90},  // bottom
                                         AngleCase{{26, 4},
                                                   40},  // 45: the half goes to the even multiple
                                         AngleCase{{4, 4}, 140},     // 135
                                         AngleCase{{4, 26}, -140},   // -135
                                         AngleCase{{20, 29}, -70},   // -70.3
                                         AngleCase{{100, 0}, 10},    // outside the dial
                                         AngleCase{{-60, 14}, 180},  // outside the window
                                         AngleCase{{15, -80}, 90}));

// The angle comes from the pointer's position alone, not from the distance moved since the press,
// so a single pixel is enough to go from 0 to 90.
TEST_F(DialFixture, PressedAtTheTopAndMovedByOnePixelItJumpsTo90) {
  for (const QPoint moved : {QPoint(16, 0), QPoint(15, 1), QPoint(14, 0)}) {
    dial->SetValue(0);
    changes.clear();
    Press({15, 0});
    Move(moved);
    EXPECT_THAT(changes, ElementsAre(90));
    Release(moved);
    EXPECT_THAT(changes, ElementsAre(90, 90));
  }
}

// The press marks the dial as pressed but sets no angle, although (15, 0) would mean 90. The
// release finds the value unchanged and reports nothing.
TEST_F(DialFixture, APressWithoutAMoveChangesNothing) {
  Press({15, 0});
  EXPECT_TRUE(dial->Pressed());
  Release({15, 0});
  EXPECT_FALSE(dial->Pressed());
  EXPECT_EQ(dial->Value(), 0);
  EXPECT_THAT(changes, IsEmpty());
}

TEST_F(DialFixture, ADragBackToTheValueAtThePressRaisesNothingAtTheRelease) {
  Press({29, 15});
  Move({15, 0});
  Move({29, 16});
  Release({29, 16});
  EXPECT_THAT(changes, ElementsAre(90, 0));
}

// 180 and -180 point the same way but are different values, so crossing the left side is reported.
// The last 180 is the repeat at the release.
TEST_F(DialFixture, EveryChangeDuringADragIsReportedAtOnce) {
  Press({15, 0});
  Move({0, 14});
  Move({0, 16});  // across the left side: 180 to -180
  Move({1, 13});  // 171.9
  Move({0, 14});
  Release({0, 14});
  EXPECT_THAT(changes, ElementsAre(180, -180, 170, 180, 180));
}

TEST_F(DialFixture, ADragThatLeavesTheDialAndTheWindowKeepsTurningItUntilTheRelease) {
  Press({15, 15});
  Move({-40, 15});   // left of the dial, inside the window
  Move({15, -200});  // above the window
  Move({500, 500});  // below and right of it
  Release({500, 500});
  EXPECT_FALSE(dial->Pressed());
  // (500, 500) lies at -45 degrees, which is -4.5 steps and rounds to the even -4, hence -40; the
  // release repeats it.
  EXPECT_THAT(changes, ElementsAre(-180, 90, -40, -40));
  Move({15, 0});
  EXPECT_EQ(dial->Value(), -40);
}

// The right button's release ends a drag that the left button began, and makes the closing report.
// Later moves and the left button's own release then do nothing, even though that button was held
// all along.
TEST_F(DialFixture, AReleaseOfAnyButtonEndsTheDrag) {
  Press({20, 20});
  Move({15, 0});
  Press({15, 0}, Qt::RightButton);
  Release({15, 0}, Qt::RightButton);
  EXPECT_FALSE(dial->Pressed());
  EXPECT_THAT(changes, ElementsAre(90, 90));
  Move({29, 15});  // the left button is still down
  Release({29, 15});
  EXPECT_EQ(dial->Value(), 90);
  EXPECT_THAT(changes, ElementsAre(90, 90));
}

struct DialOtherButton : DialFixture, testing::WithParamInterface<Qt::MouseButton> {};

// The drag must not start at all: neither the move nor the matching release may leave a trace in
// the log.
TEST_P(DialOtherButton, DragsNothing) {
  Press({15, 0}, GetParam());
  EXPECT_FALSE(dial->Pressed());
  Move({0, 15});
  Release({0, 15}, GetParam());
  EXPECT_EQ(dial->Value(), 0);
  EXPECT_THAT(changes, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(RightAndMiddle, DialOtherButton,
                         testing::Values(Qt::RightButton, Qt::MiddleButton));

TEST_F(DialFixture, TheWheelAndTheKeysChangeNothing) {
  const QPointF centre(15, 15);
  // 120 is one notch of an ordinary mouse wheel, tried here in both directions.
  for (const int delta : {120, -120}) {
    QWheelEvent wheel(centre, dial->mapToGlobal(centre), {}, {0, delta}, Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(dial, &wheel);
  }
  for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_PageUp,
                            Qt::Key_Home, Qt::Key_End, Qt::Key_Space}) {
    // The keys are sent straight to the dial, so this shows that it ignores them while it has no
    // focus.
    QTest::keyClick(dial, key);
  }
  EXPECT_EQ(dial->Value(), 0);
  EXPECT_THAT(changes, IsEmpty());
}

TEST_F(DialFixture, NeverTakesTheFocus) {
  QWidget* focusable = new QWidget(&window);
  focusable->setFocusPolicy(Qt::StrongFocus);
  focusable->setGeometry(100, 15, 30, 30);
  focusable->show();
  focusable->setFocus();
  Press({15, 15});
  Release({15, 15});
  QTest::keyClick(&window, Qt::Key_Tab);
  QTest::keyClick(&window, Qt::Key_Tab);
  EXPECT_FALSE(dial->hasFocus());
  EXPECT_EQ(QApplication::focusWidget(), focusable);
  QTest::keyClick(&window, Qt::Key_Up);
  EXPECT_THAT(changes, IsEmpty());
}

// The dial after a focusable widget, given the focus by Tab while Qt's accessibility is active.
struct AssistedDialFixture : DialFixture {
  QWidget* before = new QWidget(&window);
  // Created in SetUp, once the window is shown, and destroyed before the window that owns both
  // widgets, because members of the derived fixture go first.
  std::unique_ptr<TAssistedFocus> assisted;

  void SetUp() override {
    DialFixture::SetUp();
    before->setFocusPolicy(Qt::StrongFocus);
    before->setGeometry(100, 15, 30, 30);
    before->show();
    assisted = std::make_unique<TAssistedFocus>(*before, std::vector<QWidget*>{dial});
    // What Qt tells its observers when a screen reader connects.
    QAccessible::setActive(true);
  }
  // The active state is global to the process, so it is switched off here lest it carry over into
  // the next test.
  void TearDown() override { QAccessible::setActive(false); }
};

TEST_F(AssistedDialFixture, TakesTheFocusByTabAfterItsPredecessorUntilTheAssistanceEnds) {
  EXPECT_TRUE(QAccessible::queryAccessibleInterface(dial)->state().focusable);
  before->setFocus();
  QTest::keyClick(&window, Qt::Key_Tab);
  EXPECT_TRUE(dial->hasFocus());
  QTest::keyClick(&window, Qt::Key_Tab);
  EXPECT_TRUE(before->hasFocus()) << "the two take turns";
  Press({15, 15});
  Release({15, 15});
  EXPECT_TRUE(before->hasFocus()) << "a press does not take the focus";

  QTest::keyClick(&window, Qt::Key_Tab);
  ASSERT_TRUE(dial->hasFocus());
  // Ending the assistance while the dial holds the focus is the hard case: the dial must give up
  // the focus as well as its place in the Tab order.
  QAccessible::setActive(false);
  EXPECT_EQ(dial->focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(QApplication::focusWidget(), &window) << "the focus goes back to the window";
  QTest::keyClick(&window, Qt::Key_Tab);
  QTest::keyClick(&window, Qt::Key_Tab);
  EXPECT_FALSE(dial->hasFocus());
  EXPECT_THAT(changes, IsEmpty());
}

TEST_F(AssistedDialFixture, OnceTheDesktopSpokeItsWordRulesOverQtsNotices) {
  // Qt's bridge says it is active wherever it joined an accessibility bus, with or without any
  // assistive technology; the desktop's status says whether one is on.
  assisted->FollowDesktop(false);
  EXPECT_EQ(dial->focusPolicy(), Qt::NoFocus);
  QAccessible::setActive(true);
  EXPECT_EQ(dial->focusPolicy(), Qt::NoFocus) << "Qt's notice after the desktop's";
  assisted->FollowDesktop(true);
  before->setFocus();
  QTest::keyClick(&window, Qt::Key_Tab);
  EXPECT_TRUE(dial->hasFocus());
  // Qt's notice alone would end the assistance, as the test before this one shows; after
  // FollowDesktop(true) it is ignored, and it takes FollowDesktop(false) to move the focus away.
  QAccessible::setActive(false);
  EXPECT_TRUE(dial->hasFocus()) << "Qt's notice after the desktop's";
  assisted->FollowDesktop(false);
  EXPECT_EQ(QApplication::focusWidget(), &window);
}

struct KeyCase {
  const char* name;
  float before;
  Qt::Key key;
  std::vector<float> changes;  // as OnChange reported them; none leaves the value at `before`
};

// The value wraps at the ends: one step up from 180 would be 190, which is -170, and one step down
// from -180 is 170. Each key reports once, without the repeat that ends a pointer drag, and Home
// at 0 reports nothing.
TEST_F(AssistedDialFixture, AFocusedDialTurnsByOneStepPerKeyAsAPointerGoingRoundWould) {
  const KeyCase cases[] = {
      {"Up", 0, Qt::Key_Up, {10}},
      {"Right", 0, Qt::Key_Right, {10}},
      {"Down", 0, Qt::Key_Down, {-10}},
      {"Left", 0, Qt::Key_Left, {-10}},
      {"up to 180", 170, Qt::Key_Up, {180}},
      {"up past 180", 180, Qt::Key_Up, {-170}},
      {"down to -180", -170, Qt::Key_Down, {-180}},
      {"down past -180", -180, Qt::Key_Down, {170}},
      {"Home", -130, Qt::Key_Home, {0}},
      {"Home at 0", 0, Qt::Key_Home, {}},
      {"other keys", 40, Qt::Key_PageUp, {}},
  };
  dial->setFocus();
  ASSERT_TRUE(dial->hasFocus());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    dial->SetValue(c.before);
    // SetValue raises OnChange too, so the log is emptied after the starting value is set.
    changes.clear();
    QTest::keyClick(dial, c.key);
    EXPECT_EQ(changes, c.changes);
    EXPECT_EQ(dial->Value(), c.changes.empty() ? c.before : c.changes.back());
  }
}

TEST_F(DialFixture, APressOnItsLetterReachesIt) {
  auto* letter = new TLabel(dial);
  // The letter covers the whole dial from the same origin, so its coordinates equal the dial's and
  // (15, 0) still means 90.
  letter->setGeometry(0, 0, 30, 30);
  letter->SetText("X");
  letter->show();
  QTest::mousePress(letter, Qt::LeftButton, {}, {20, 20});
  EXPECT_TRUE(dial->Pressed());
  QTest::mouseMove(letter, {15, 0});
  QTest::mouseRelease(letter, Qt::LeftButton, {}, {15, 0});
  EXPECT_THAT(changes, ElementsAre(90, 90));
}

TEST_F(DialFixture, ItsAccessibleTextsNameItAndTellTheValueInDegrees) {
  dial->SetAccessibleName("X rotation");
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(dial);
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(accessible->text(QAccessible::Name), "X rotation");
  EXPECT_EQ(accessible->text(QAccessible::Description), "0 degrees");
  Press({20, 20});
  Move({0, 15});
  EXPECT_EQ(accessible->text(QAccessible::Description), "-180 degrees");
  // The pointer on the horizontal to the right gives negative zero, which must be read out without
  // its sign.
  Move({29, 15});  // -0
  EXPECT_EQ(accessible->text(QAccessible::Description), "0 degrees");
  Release({29, 15});
}

TEST_F(DialFixture, AScreenReaderHearsItsRemarkAfterTheValueAndNeverMinusZero) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(dial);
  dial->SetAccessibleRemark("+X right");
  EXPECT_EQ(accessible->text(QAccessible::Description), "0 degrees; +X right");
  // A reset from a negative angle ends at -0: its last write of 0 changes nothing.
  dial->SetValue(-10);
  // -1 rounds to negative zero. The following write of 0 compares equal to it, so the stored sign
  // stays.
  dial->SetValue(-1);
  dial->SetValue(0);
  // Makes sure that the dial really holds negative zero; otherwise the checks below would prove
  // nothing.
  ASSERT_TRUE(std::signbit(dial->Value()));
  const double heard = accessible->valueInterface()->currentValue().toDouble();
  EXPECT_FALSE(std::signbit(heard));
  // Equality cannot tell the two zeros apart, which is why the sign bit is checked separately.
  EXPECT_EQ(heard, 0);
  EXPECT_EQ(accessible->text(QAccessible::Description), "0 degrees; +X right");
}

TEST_F(DialFixture, IsADialToAScreenReaderWithItsLetterFoldedIn) {
  auto* letter = new TLabel(dial);
  letter->SetText("X");
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(dial);
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(accessible->role(), QAccessible::Dial);
  // The label is a real child widget, yet it must not appear as an accessible child of its own.
  EXPECT_EQ(accessible->childCount(), 0);
  EXPECT_EQ(accessible->child(0), nullptr);
  EXPECT_FALSE(accessible->state().focusable);
}

// The end offset is exclusive, so 12 to 15 covers the three characters of "-10".
struct ShownTextCase {
  int start;
  int end;
  const char* text;
};

TEST_F(DialFixture, AReviewOfTheScreenReadsItsNameAndValueOverTheWholeDial) {
  dial->SetAccessibleName("X rotation");
  dial->SetValue(-10);
  QAccessibleTextInterface* shown = QAccessible::queryAccessibleInterface(dial)->textInterface();
  ASSERT_NE(shown, nullptr);
  // As AT-SPI asks for it: -1 is the end; offsets outside the text give what lies inside.
  const ShownTextCase cases[] = {{0, -1, "X rotation: -10 degrees"},
                                 {12, 15, "-10"},
                                 {-3, 1, "X"},
                                 {16, 100, "degrees"},
                                 {15, 12, ""},
                                 {40, -1, ""}};
  for (const auto& c : cases)
    EXPECT_EQ(shown->text(c.start, c.end), c.text) << c.start << " to " << c.end;
  // "X rotation" has 10 characters, ": " 2, "-10" 3, the space 1 and "degrees" 7, which makes 23;
  // the valid offsets are 0 to 22.
  EXPECT_EQ(shown->characterCount(), 23);

  // Each character covers the dial on the screen, so a review finds it on the dial's line.
  const QRect onScreen(dial->mapToGlobal(QPoint(0, 0)), dial->size());
  for (const int offset : {0, 22})
    EXPECT_EQ(shown->characterRect(offset), onScreen) << offset;
  EXPECT_EQ(shown->characterRect(23), QRect());
  // Since all the characters share one rectangle, a point on the dial gives the first of them.
  EXPECT_EQ(shown->offsetAtPoint(onScreen.center()), 0);
  // QRect's right edge is its last pixel inside, so one further is the first point outside, where
  // no character lies.
  EXPECT_EQ(shown->offsetAtPoint(onScreen.topRight() + QPoint(1, 0)), -1);

  // Read anew at each question: a turn, or a stored -0, shows at once.
  dial->SetValue(-1);
  dial->SetValue(0);
  EXPECT_EQ(shown->text(0, -1), "X rotation: 0 degrees");
  EXPECT_EQ(shown->selectionCount(), 0);
}

TEST_F(DialFixture, ItsValueInterfaceTellsTheValueAndItsRangeInDegrees) {
  QAccessibleValueInterface* value = QAccessible::queryAccessibleInterface(dial)->valueInterface();
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->minimumValue().toDouble(), -180);
  EXPECT_EQ(value->maximumValue().toDouble(), 180);
  // The smallest step is the dial's Frequency, set to 10 in the fixture.
  EXPECT_EQ(value->minimumStepSize().toDouble(), 10);
  for (const float angle : {0.0f, -130.0f, 180.0f}) {
    dial->SetValue(angle);
    EXPECT_EQ(value->currentValue().toDouble(), angle);
  }
}

struct WriteCase {
  const char* name;
  float before;
  QVariant written;
  std::vector<float> changes;  // as OnChange reported them; none leaves the value at `before`
};

// A written number is clamped to the range and rounded: 94 becomes 90 and 1000 becomes 180. 33
// rounds to the 30 already there and raises nothing. Text, NaN and infinity are ignored, so
// infinity is not clamped to 180. A change is reported once, as by a move without its release, and
// the dial does not stay pressed.
TEST_F(DialFixture, AValueWrittenThroughItsValueInterfaceActsAsOnePointerMoveToThatAngle) {
  const WriteCase cases[] = {
      {"rounded to a multiple of 10", 0, 94.0, {90}},
      {"clamped above", 0, 1000.0, {180}},
      {"clamped below", 0, -185.0, {-180}},
      {"180 from -180 is a change", -180, 180.0, {180}},
      {"the value it has: no event", 30, 33.0, {}},
      {"not a number", 30, QVariant("left"), {}},
      {"NaN", 30, std::numeric_limits<double>::quiet_NaN(), {}},
      {"infinity", 30, std::numeric_limits<double>::infinity(), {}},
  };
  QAccessibleValueInterface* value = QAccessible::queryAccessibleInterface(dial)->valueInterface();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    dial->SetValue(c.before);
    changes.clear();
    value->setCurrentValue(c.written);
    EXPECT_THAT(changes, ElementsAreArray(c.changes));
    EXPECT_EQ(dial->Value(), c.changes.empty() ? c.before : c.changes.back());
    EXPECT_FALSE(dial->Pressed());
  }
}

// The first 40 in the log comes from SetValue, the rest from the animation. Its in-between values
// are rounded by the dial, and one that rounds to the value already shown raises nothing, so each
// multiple of 10 appears once on the way to 0.
TEST_F(DialFixture, AResetAnimationStartsOnlyWhileItShowsAndTurnsItBackThroughOnChange) {
  TFloatAnimation reset(*dial, hand.clock);
  reset.SetPropertyName("Value");
  reset.SetStartFromCurrent(true);
  reset.SetDuration(0.5f);
  dial->SetValue(40);
  window.hide();
  EXPECT_FALSE(dial->IsShown());
  // Starting while the window is hidden must do nothing, so the dial still stands at 40 for the
  // second start.
  reset.Start();
  EXPECT_FALSE(reset.Running());
  window.show();
  EXPECT_TRUE(dial->IsShown());
  reset.Start();
  while (reset.Running())
    hand.Advance(30);
  EXPECT_EQ(dial->Value(), 0);
  EXPECT_THAT(changes, ElementsAre(40, 30, 20, 10, 0));
}

TEST_F(DialFixture, AValueChangeRepaintsIt) {
  TPaintCounter paints(*dial);
  // Each call returns the paints since the call before, so this one discards those from showing
  // the window.
  paints.Paints();
  dial->SetValue(90);
  EXPECT_GT(paints.Paints(), 0);
  dial->SetValue(92);  // still 90
  EXPECT_EQ(paints.Paints(), 0);
}

// The indicator's centre lies 10.5 from the dial's centre in the direction of the value.
struct IndicatorCase {
  float value;
  QPoint inside;   // a pixel wholly inside the indicator
  QPoint outside;  // where the indicator for value 0 or 90 would be, but not this one
};

void PrintTo(const IndicatorCase& c, std::ostream* os) {
  *os << c.value;
}

struct DialIndicator : DialFixture, testing::WithParamInterface<IndicatorCase> {};

// The outside pixel rules out an indicator that stays put or is drawn in more than one place.
TEST_P(DialIndicator, StandsInTheDirectionOfTheValue) {
  dial->SetValue(GetParam().value);
  const QImage image = dial->grab().toImage();
  constexpr TAlphaColor kIndicatorFill = 0xFF505050;
  EXPECT_EQ(image.pixel(GetParam().inside), kIndicatorFill);
  EXPECT_NE(image.pixel(GetParam().outside), kIndicatorFill);
}

// 180 and -180 share the inside pixel, because both point left.
INSTANTIATE_TEST_SUITE_P(Values, DialIndicator,
                         testing::Values(IndicatorCase{0, {25, 14}, {14, 4}},
                                         IndicatorCase{90, {14, 4}, {25, 14}},
                                         IndicatorCase{-90, {14, 25}, {25, 14}},
                                         IndicatorCase{180, {4, 14}, {14, 4}},
                                         IndicatorCase{-180, {4, 14}, {25, 14}}));

}  // namespace
}  // namespace merovin
