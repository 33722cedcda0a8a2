/*
 * Drives a TButton in a shown window with synthetic mouse, key and accessibility input and checks
 * when OnClick fires. The handler stores the mouse buttons held at that moment, so a click at a
 * release (none held) can be told from one at a press (left held). SetUp wires the handler before
 * it shows and activates the window, since key input follows the focus of an active window. Mouse
 * positions are in the button's own coordinates, while keys go to whichever widget has the focus.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <vector>

#include "ArcDial.h"
#include "Button.h"
#include "HandClock.h"
#include "TestWindow.h"

namespace merovin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A 145 x 29 button at (20, 15) in a shown window, recording the pointer's buttons at each click.
struct ButtonFixture : testing::Test {
  THandClock hand;
  TTestWindow window{{200, 80}};
  // The window, as parent, owns the button and deletes it. `hand` is declared before both, so the
  // clock the button was given outlives it.
  TButton* button = new TButton(&window, hand.clock);
  std::vector<Qt::MouseButtons> clicks;

  void SetUp() override {
    button->setGeometry(20, 15, 145, 29);
    button->SetText("Default Position");
    button->OnClick = [this](TObject* sender) {
      EXPECT_EQ(sender, static_cast<TObject*>(button));
      clicks.push_back(QGuiApplication::mouseButtons());
    };
    ASSERT_TRUE(window.ShowActive());
  }

  // Sends a key through the window to the focus widget, as the keyboard does.
  void Key(bool press, Qt::Key key, bool autoRepeat) {
    // Space types a blank, while Enter and Return both type a carriage return.
    const QString text = key == Qt::Key_Space ? " " : "\r";
    // The event goes to the window's handle rather than to the button, so the focus alone decides
    // who gets it.
    QTest::simulateEvent(window.windowHandle(), press, key, {}, text, autoRepeat);
  }
};

TEST_F(ButtonFixture, ALeftClickClicksAtTheRelease) {
  QTest::mousePress(button, Qt::LeftButton, {}, {70, 14});
  EXPECT_TRUE(clicks.empty());
  // (144, 28) is the last pixel inside a 145 x 29 button, so this release still counts, although
  // it is far from the press.
  QTest::mouseRelease(button, Qt::LeftButton, {}, {144, 28});
  EXPECT_THAT(clicks, ElementsAre(Qt::NoButton));
}

TEST_F(ButtonFixture, AReleaseOutsideDoesNotClick) {
  QTest::mousePress(button, Qt::LeftButton, {}, {70, 14});
  QTest::mouseMove(button, {70, 40});
  // Columns run from 0 to 144, so x = 145 is the nearest miss on the right.
  QTest::mouseRelease(button, Qt::LeftButton, {}, {145, 14});
  EXPECT_TRUE(clicks.empty());
  QTest::mouseRelease(button, Qt::LeftButton, {}, {70, 14});  // a stray release
  EXPECT_TRUE(clicks.empty());
}

TEST_F(ButtonFixture, APressOutsideReleasedOverItDoesNotClick) {
  QTest::mousePress(&window, Qt::LeftButton, {}, {10, 10});
  // The button starts at (20, 15) in the window, so the press at (10, 10) misses it and this point
  // lies over it.
  QTest::mouseMove(&window, {70, 30});
  QTest::mouseRelease(&window, Qt::LeftButton, {}, {70, 30});
  EXPECT_TRUE(clicks.empty());
}

TEST_F(ButtonFixture, OtherButtonsDoNotClick) {
  for (const Qt::MouseButton other : {Qt::RightButton, Qt::MiddleButton}) {
    // Both kinds of click are tried because a left double click also clicks at its second press, a
    // path of its own.
    QTest::mouseClick(button, other, {}, {70, 14});
    QTest::mouseDClick(button, other, {}, {70, 14});
  }
  EXPECT_TRUE(clicks.empty());
}

TEST_F(ButtonFixture, ADoubleClickClicksAtTheFirstReleaseAndAtTheSecondPress) {
  QTest::mouseDClick(button, Qt::LeftButton, {}, {70, 14});
  // The first entry comes from the first release, with nothing held, and the second from the
  // second press, with left still down. The final release adds no third.
  EXPECT_THAT(clicks, ElementsAre(Qt::NoButton, Qt::LeftButton));
}

TEST_F(ButtonFixture, APressGivesItTheFocus) {
  QWidget* other = new QWidget(&window);
  other->setFocusPolicy(Qt::StrongFocus);
  other->setGeometry(170, 15, 20, 20);
  other->show();
  // Another widget holds the focus first, so the check below can only pass if the press moved it.
  other->setFocus();
  QTest::mousePress(button, Qt::LeftButton, {}, {70, 14});
  EXPECT_TRUE(button->hasFocus());
  QTest::mouseRelease(button, Qt::LeftButton, {}, {70, 14});
}

struct ButtonKey : ButtonFixture, testing::WithParamInterface<Qt::Key> {};

TEST_P(ButtonKey, ClicksAtEachKeyDownOfAHeldKey) {
  button->setFocus();
  Key(true, GetParam(), false);
  EXPECT_EQ(clicks.size(), 1u);
  // A held key repeats as pairs of release and press. Only the presses click, so the first one and
  // three repeats give 1 + 3 = 4, and the real release at the end adds nothing.
  for (int repeat = 0; repeat < 3; ++repeat) {
    Key(false, GetParam(), true);
    Key(true, GetParam(), true);
  }
  Key(false, GetParam(), false);
  EXPECT_EQ(clicks.size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(EnterReturnSpace, ButtonKey,
                         testing::Values(Qt::Key_Enter, Qt::Key_Return, Qt::Key_Space));

TEST_F(ButtonFixture, KeysDoNotClickWithoutTheFocus) {
  // Makes sure the button lacks the focus, whatever showing the window did.
  button->clearFocus();
  Key(true, Qt::Key_Space, false);
  Key(false, Qt::Key_Space, false);
  EXPECT_TRUE(clicks.empty());
}

TEST_F(ButtonFixture, TabFromTheStartReachesItPastTheDialsAndSpaceClicksIt) {
  for (const int x : {0, 30, 60})
    (new TArcDial(&window, hand.clock))->setGeometry(x, 48, 30, 30);
  button->clearFocus();
  QTest::keyClick(&window, Qt::Key_Tab);
  EXPECT_TRUE(button->hasFocus());
  // Going backwards must end on the button too, which holds when it is the only stop of the Tab
  // key.
  QTest::keyClick(&window, Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_TRUE(button->hasFocus());
  Key(true, Qt::Key_Space, false);
  Key(false, Qt::Key_Space, false);
  EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(ButtonFixture, IsAPushButtonNamedByItsTextThatCanBePressed) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(accessible->role(), QAccessible::PushButton);
  EXPECT_EQ(accessible->text(QAccessible::Name), "Default Position");
  ASSERT_NE(accessible->actionInterface(), nullptr);
  // ElementsAre checks the order as well: the press action comes first.
  EXPECT_THAT(accessible->actionInterface()->actionNames(),
              ElementsAre(QAccessibleActionInterface::pressAction(),
                          QAccessibleActionInterface::setFocusAction()));
}

TEST_F(ButtonFixture, ItsPressActionClicksItEachTimeAsAClickDoes) {
  QAccessibleActionInterface* actions =
      QAccessible::queryAccessibleInterface(button)->actionInterface();
  actions->doAction(QAccessibleActionInterface::pressAction());
  // The count is read without running the event loop, so the action must click before it returns.
  EXPECT_EQ(clicks.size(), 1u);
  actions->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(ButtonFixture, ADisabledButtonCannotBePressed) {
  button->setEnabled(false);
  QAccessibleActionInterface* actions =
      QAccessible::queryAccessibleInterface(button)->actionInterface();
  EXPECT_THAT(actions->actionNames(), IsEmpty());
  // An empty list of names does not stop a caller from asking for the action by name, so the call
  // itself must be ignored too.
  actions->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_TRUE(clicks.empty());
}

TEST_F(ButtonFixture, ThePressedAndTheFocusGlowsShow) {
  button->clearFocus();
  const QImage idle = button->grab().toImage();
  // The focus is set before the press because a press takes it anyway. The last two images then
  // differ by the press alone.
  button->setFocus();
  const QImage focused = button->grab().toImage();
  QTest::mousePress(button, Qt::LeftButton, {}, {70, 14});
  const QImage pressed = button->grab().toImage();
  QTest::mouseRelease(button, Qt::LeftButton, {}, {70, 14});
  EXPECT_NE(idle.pixel(70, 0), focused.pixel(70, 0));     // on the outline
  EXPECT_NE(focused.pixel(70, 2), pressed.pixel(70, 2));  // inside the rim
}

TEST(ControlFonts, AreFourteenPixelsInTheDefaultFamily) {
  THandClock hand;
  // Without a parent there is no font to inherit, so the values checked are the button's own.
  TButton button(nullptr, hand.clock);
  EXPECT_EQ(button.font().pixelSize(), 14);
  EXPECT_FALSE(button.font().bold());
  EXPECT_EQ(button.font().family(), QApplication::font().family());
}

}  // namespace
}  // namespace merovin
