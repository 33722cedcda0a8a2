#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QMetaEnum>
#include <QTest>
#include <string>
#include <utility>
#include <vector>

#include "HandClock.h"
#include "frmuMain.h"

namespace merovin {
namespace {

constexpr const char* kAtStart = "+X right, +Y down and away, +Z away and up";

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
      {"X to 90", {{&TfrmMain::ArcDial_X, 90}}, "+X right, +Y away and up, +Z up and toward you"},
      {"X then Y",
       {{&TfrmMain::ArcDial_X, 90}, {&TfrmMain::ArcDial_Y, 90}},
       "+X down and away, +Y away and up, +Z right"},
      {"Y then X",
       {{&TfrmMain::ArcDial_Y, 90}, {&TfrmMain::ArcDial_X, 90}},
       "+X toward you and down, +Y right, +Z up and toward you"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& [dial, angleDeg] : c.writes)
      Write(form.*dial, angleDeg);
    EXPECT_EQ(Description(), c.description);
    // Back by the reverse road, so that the next case starts from the stored orientation.
    for (auto write = c.writes.rbegin(); write != c.writes.rend(); ++write)
      Write(form.*write->first, 0);
    EXPECT_EQ(form.Dummy1->Quaternion(), kIdentityQuaternion);
    EXPECT_EQ(Description(), kAtStart);
  }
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

}  // namespace
}  // namespace merovin
