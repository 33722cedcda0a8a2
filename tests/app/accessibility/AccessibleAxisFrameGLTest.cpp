/*
 * Checks the words by which the 3D view tells assistive tools how its axis frame stands. The
 * fixture builds a bare view, a frame node under a holder node and three dials, and Install puts
 * the frame's interface in place of the view's own. The tests turn a node and read the
 * description, which follows at once, whereas the dials get the new words only through Retell. The
 * last fixture asks for an impossible device, so that the failure text takes the place of the
 * words.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>
#include <QWidget>
#include <array>
#include <memory>

#include "AccessibilityBus.h"
#include "AccessibilityEvents.h"
#include "AccessibleAxisFrame.h"
#include "ArcDial.h"
#include "Dummy.h"
#include "FocusMark.h"
#include "HandClock.h"
#include "Viewport3D.h"

namespace merovin {
namespace {

constexpr const char* kAtStart =
    "+X right, at 0, flat; +Y down and away, at -90, 20 away; +Z away and up, at 90, 70 away";
// Turning 90 about X puts +Y where +Z was, so it takes over +Z's words, and +Z where -Y was, so it
// gets the opposite of +Y's: down at -90 and 20 away become up at 90 and 20 toward you.
constexpr const char* kXAt90 =
    "+X right, at 0, flat; +Y away and up, at 90, 70 away; +Z up and toward you, at 90, 20 toward "
    "you";

// A view whose frame hangs below another node, and three dials beside it: no form, no field
// names; the frame's interface is given each of them.
class AccessibleAxisFrame : public testing::Test {
 public:
  explicit AccessibleAxisFrame(const QSurfaceFormat& format = TViewport3D::DefaultFormat())
      : view(new TViewport3D(&window, nullptr, format)) {
    view->setGeometry(0, 0, 200, 100);
    window.resize(200, 140);
    for (std::size_t i = 0; i < dials.size(); ++i) {
      dials[i] = new TArcDial(&window, hand.clock);
      dials[i]->setGeometry(static_cast<int>(i) * 40, 105, 30, 30);
    }
  }

  TAccessibleAxisFrame& Install() {
    return TAccessibleAxisFrame::Install({.View = view, .Frame = frame, .Dials = dials});
  }
  QAccessibleInterface* ViewInterface() { return QAccessible::queryAccessibleInterface(view); }
  QString Description() { return ViewInterface()->text(QAccessible::Description); }

  // Declared before window, so destroyed after it: the dials that window deletes were given this
  // clock.
  THandClock hand;
  QWidget window;
  TViewport3D* view;  // owned by the window
  // These initialisers run in the order of declaration: view must exist before holder, and holder
  // before frame.
  TDummy* holder = view->AddChild(std::make_unique<TDummy>());
  TDummy* frame = holder->AddChild(std::make_unique<TDummy>());
  std::array<TArcDial*, 3> dials{};
};

TEST_F(AccessibleAxisFrame, IsTheViewsInterfaceInPlaceOfOneQtMadeBefore) {
  // As a plain widget asked before the frame's interface was installed.
  ASSERT_EQ(ViewInterface()->role(), QAccessible::Client);
  TAccessibleAxisFrame& installed = Install();
  new TFocusMark(*view, 0xFF0000FF);
  EXPECT_EQ(ViewInterface(), &installed);
  EXPECT_EQ(ViewInterface()->role(), QAccessible::Graphic);
  EXPECT_EQ(ViewInterface()->text(QAccessible::Name), "Axis frame");
  EXPECT_EQ(ViewInterface()->childCount(), 0) << "the focus mark is no part of the picture";
  EXPECT_EQ(Description(), kAtStart);
}

struct TTurnCase {
  const char* name;
  TDummy* AccessibleAxisFrame::*node;
  std::array<float, 3> anglesDeg;  // written X, then Y, then Z; a 0 writes nothing
  const char* words;
};

class AccessibleAxisFrameTurns : public AccessibleAxisFrame {
 public:
  void Turn(const TTurnCase& c) {
    TPosition3D& angles = (this->*c.node)->RotationAngle();
    if (c.anglesDeg[0] != 0)
      angles.SetX(c.anglesDeg[0]);
    if (c.anglesDeg[1] != 0)
      angles.SetY(c.anglesDeg[1]);
    if (c.anglesDeg[2] != 0)
      angles.SetZ(c.anglesDeg[2]);
  }
  // Back by the reverse road, to the stored orientation.
  void TurnBack(const TTurnCase& c) {
    TPosition3D& angles = (this->*c.node)->RotationAngle();
    // Turns do not commute: after X 90 and Y 90, undoing X first would leave the frame turned.
    angles.SetZ(0);
    angles.SetY(0);
    angles.SetX(0);
  }
};

TEST_F(AccessibleAxisFrameTurns, TellsTheGivenFrameWhereItStandsAtEachQuestion) {
  TAccessibleAxisFrame& installed = Install();
  // In the second case the Y turn acts on the frame's own axes: it takes +X to the frame's -Z,
  // which X 90 had put where +Y stood at first, hence +Y's old words for +X.
  const TTurnCase cases[] = {
      {"the frame, X 90", &AccessibleAxisFrame::frame, {90, 0, 0}, kXAt90},
      {"the frame, X 90 then Y 90",
       &AccessibleAxisFrame::frame,
       {90, 90, 0},
       "+X down and away, at -90, 20 away; +Y away and up, at 90, 70 away; +Z right, at 0, flat"},
      // Where it stands on the screen: its parent's turn counts.
      {"its parent, X 90", &AccessibleAxisFrame::holder, {90, 0, 0}, kXAt90},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Turn(c);
    EXPECT_EQ(Description(), c.words);
    EXPECT_EQ(installed.Words(), c.words);
    TurnBack(c);
    EXPECT_EQ(Description(), kAtStart);
  }
}

TEST_F(AccessibleAxisFrame, RetellingGivesEachDialTheWordsAndTellsTheViewsNewDescription) {
  TAccessibleAxisFrame& installed = Install();
  frame->RotationAngle().SetX(90);
  for (const TArcDial* dial : dials)
    EXPECT_FALSE(dial->accessibleDescription().contains(kXAt90)) << "told before Retell";
  const TAccessibilityBus bus;
  ASSERT_TRUE(bus.Joined());
  // Starts recording after the turn, so the one event counted below comes from Retell.
  const TAccessibilityEvents events;
  installed.Retell();
  for (const TArcDial* dial : dials)
    EXPECT_TRUE(dial->accessibleDescription().endsWith(QString("degrees; ") + kXAt90))
        << dial->accessibleDescription().toStdString();
  EXPECT_EQ(events.Of(QAccessible::DescriptionChanged, view).size(), 1u);
}

class AccessibleAxisFrameWithoutDevice : public AccessibleAxisFrame {
 protected:
  // Static, as it runs before the base class is constructed. OpenGL has no version 9.9, so no
  // context can meet the request.
  static QSurfaceFormat Impossible() {
    QSurfaceFormat format = TViewport3D::DefaultFormat();
    format.setVersion(9, 9);
    return format;
  }
  AccessibleAxisFrameWithoutDevice() : AccessibleAxisFrame(Impossible()) {}
};

TEST_F(AccessibleAxisFrameWithoutDevice, SaysWhyNoFrameShowsInItsNameDescriptionAndDials) {
  TAccessibleAxisFrame& installed = Install();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !view->DeviceAvailable(); }, 5000));
  const QString failure = view->Failure();
  // An empty text would let the comparisons below pass without saying anything.
  ASSERT_FALSE(failure.isEmpty());
  EXPECT_EQ(ViewInterface()->text(QAccessible::Name), failure);
  EXPECT_EQ(Description(), failure);
  installed.Retell();
  for (const TArcDial* dial : dials)
    EXPECT_TRUE(dial->accessibleDescription().endsWith("degrees; " + failure));
}

}  // namespace
}  // namespace merovin
