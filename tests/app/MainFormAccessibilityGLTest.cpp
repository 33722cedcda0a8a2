#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QMetaEnum>
#include <QTest>
#include <string>
#include <utility>
#include <vector>

#include "HandClock.h"
#include "frmuMain.h"

namespace merovin {
namespace {

constexpr const char* kAtStart =
    "+X right, at 0, flat; +Y down and away, at -90, 20 away; +Z away and up, at 90, 70 away";

// An accessible node and its descendants on one line: Role 'name' [children].
QString TreeLine(QAccessibleInterface* node) {
  QString line = QString("%1 '%2' [")
                     .arg(QMetaEnum::fromType<QAccessible::Role>().valueToKey(node->role()),
                          node->text(QAccessible::Name));
  for (int i = 0; i < node->childCount(); ++i)
    line += (i > 0 ? ", " : "") + TreeLine(node->child(i));
  return line + "]";
}

std::string Tree(QAccessibleInterface* node) {
  return TreeLine(node).toStdString();
}

// The main form on a hand-driven animation clock, shown, seen through QAccessible.
class MainFormAccessibility : public testing::Test {
 protected:
  void SetUp() override {
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  }

  QAccessibleInterface* Accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
  }
  QAccessibleInterface* View() { return Accessible(&form)->child(0); }
  std::string Description() { return View()->text(QAccessible::Description).toStdString(); }
  void Write(TArcDial* dial, double angleDeg) {
    Accessible(dial)->valueInterface()->setCurrentValue(angleDeg);
  }

  THandClock hand;
  TfrmMain form{hand.clock};
};

TEST_F(MainFormAccessibility, TheWindowHoldsTheViewAndTheBarsDialsAndButton) {
  // Qt's PushButton is another name of its Button.
  EXPECT_EQ(Tree(Accessible(&form)),
            "Window 'Merovin' [Graphic 'Axis frame' [], Client '' [Dial 'X rotation' [], "
            "Dial 'Y rotation' [], Dial 'Z rotation' [], Button 'Default Position' []]]");
  EXPECT_EQ(Description(), kAtStart);
}

struct TurnsCase {
  const char* name;
  std::vector<std::pair<TArcDial * TfrmMain::*, double>> writes;
  const char* description;
};

TEST_F(MainFormAccessibility, TheViewsDescriptionFollowsTheFrameThroughEachTurnInItsOrder) {
  // Both orders leave the dials at X 90, Y 90: the words come from the frame, not the dials.
  const TurnsCase cases[] = {
      {"X to 90",
       {{&TfrmMain::ArcDial_X, 90}},
       "+X right, at 0, flat; +Y away and up, at 90, 70 away; +Z up and toward you, at 90, 20 "
       "toward you"},
      {"X then Y",
       {{&TfrmMain::ArcDial_X, 90}, {&TfrmMain::ArcDial_Y, 90}},
       "+X down and away, at -90, 20 away; +Y away and up, at 90, 70 away; +Z right, at 0, flat"},
      {"Y then X",
       {{&TfrmMain::ArcDial_Y, 90}, {&TfrmMain::ArcDial_X, 90}},
       "+X toward you and down, at -90, 70 toward you; +Y right, at 0, flat; +Z up and toward you, "
       "at 90, 20 toward you"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& [dial, angleDeg] : c.writes)
      Write(form.*dial, angleDeg);
    EXPECT_EQ(Description(), c.description);
    // Each dial tells the same words after its own value, so a turn is heard on the dial.
    for (TArcDial* dial : {form.ArcDial_X, form.ArcDial_Y, form.ArcDial_Z}) {
      EXPECT_TRUE(Accessible(dial)
                      ->text(QAccessible::Description)
                      .endsWith(QString("degrees; ") + c.description));
    }
    // Back by the reverse road, so that the next case starts from the stored orientation.
    for (auto write = c.writes.rbegin(); write != c.writes.rend(); ++write)
      Write(form.*write->first, 0);
    EXPECT_EQ(form.Dummy1->Quaternion(), kIdentityQuaternion);
    EXPECT_EQ(Description(), kAtStart);
  }
}

TEST_F(MainFormAccessibility, AReviewOfTheScreenReadsTheViewsNameAndTheFramesWordsOverTheView) {
  QAccessibleTextInterface* shown = View()->textInterface();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->text(0, -1), QString("Axis frame: ") + kAtStart);
  Write(form.ArcDial_X, 90);
  EXPECT_EQ(shown->text(0, -1),
            "Axis frame: +X right, at 0, flat; +Y away and up, at 90, 70 away; +Z up and toward "
            "you, at 90, 20 toward you");
  const QWidget& view = *form.Viewport3D1;
  EXPECT_EQ(shown->characterRect(0), QRect(view.mapToGlobal(QPoint(0, 0)), view.size()));
  // The dials beside it read their own values, not the frame's words.
  EXPECT_EQ(Accessible(form.ArcDial_X)->textInterface()->text(0, -1), "X rotation: 90 degrees");
  EXPECT_EQ(Accessible(form.ArcDial_Y)->textInterface()->text(0, -1), "Y rotation: 0 degrees");
  Write(form.ArcDial_X, 0);
}

TEST_F(MainFormAccessibility, TheButtonsPressActionResetsTheFrameAsAClickDoes) {
  Write(form.ArcDial_X, 90);
  Write(form.ArcDial_Z, -40);
  ASSERT_NE(Description(), kAtStart);
  Accessible(form.Button1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_TRUE(form.FloatAnimationX->Running());
  for (int tick = 0; tick < 17; ++tick)  // 0.51 s of 30 ms ticks
    hand.Advance(30);
  for (TArcDial* dial : {form.ArcDial_X, form.ArcDial_Y, form.ArcDial_Z})
    EXPECT_EQ(Accessible(dial)->valueInterface()->currentValue().toDouble(), 0);
  EXPECT_EQ(form.Dummy1->Quaternion(), kIdentityQuaternion);
  EXPECT_EQ(Description(), kAtStart);
}

TEST_F(MainFormAccessibility, WithAnAssistiveTechnologyTabGoesFromTheButtonThroughDialsAndView) {
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  // What Qt tells its observers when a screen reader connects, and when it leaves; twice, since
  // each time the order is made anew.
  for (int connection = 0; connection < 2; ++connection) {
    QAccessible::setActive(true);
    const std::vector<QWidget*> order = {form.Button1,   form.ArcDial_X,   form.ArcDial_Y,
                                         form.ArcDial_Z, form.Viewport3D1, form.Button1};
    for (QWidget* expected : order) {
      QTest::keyClick(&form, Qt::Key_Tab);
      EXPECT_EQ(QApplication::focusWidget(), expected) << expected->accessibleName().toStdString();
    }
    QTest::keyClick(&form, Qt::Key_Tab);
    ASSERT_TRUE(form.ArcDial_X->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(form.ArcDial_X->Value(), 10);
    EXPECT_EQ(form.Dummy1->RotationAngle().Point(), (TPoint3D{10, 0, 0}));
    EXPECT_NE(Description(), kAtStart);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
    EXPECT_EQ(form.Dummy1->Quaternion(), kIdentityQuaternion);

    QAccessible::setActive(false);
    EXPECT_EQ(QApplication::focusWidget(), &form);
    QTest::keyClick(&form, Qt::Key_Tab);
    QTest::keyClick(&form, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form.Button1) << "the button is the only stop again";
    form.setFocus();
  }
}

}  // namespace
}  // namespace merovin
