/*
 * Checks that a layout is only a container: it draws nothing, lets a press on its empty area
 * through to its parent, and leaves its children their input. The window counts the presses that
 * reach it and keeps the last position in its own coordinates.
 */
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QTest>

#include "ArcDial.h"
#include "HandClock.h"
#include "Layout.h"
#include "TestWindow.h"

namespace merovin {
namespace {

// A window that records the presses that reach it.
class TRecordingWindow : public TTestWindow {
 public:
  int presses = 0;
  QPoint lastPress;

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    ++presses;
    lastPress = event->position().toPoint();
  }
};

// A 688 x 50 bar at the bottom of a light grey window, holding one dial.
struct LayoutFixture : testing::Test {
  THandClock hand;
  TRecordingWindow window;
  TLayout* layout = new TLayout(&window);
  // The window owns the layout and the layout owns the dial. `hand` comes first so that the clock
  // outlives them.
  TArcDial* dial = new TArcDial(layout, hand.clock);

  void SetUp() override {
    window.resize(688, 100);
    window.setAutoFillBackground(true);
    // A known opaque colour, against which anything the layout painted would show.
    window.setPalette(QPalette(QColor::fromRgba(0xFFF1F1F1)));
    layout->setGeometry(0, 50, 688, 50);
    dial->setGeometry(8, 12, 30, 30);
    ASSERT_TRUE(window.ShowActive());
  }
};

TEST_F(LayoutFixture, APressOnItsEmptyAreaGoesOnToItsParent) {
  QTest::mousePress(layout, Qt::LeftButton, {}, {300, 20});
  QTest::mouseRelease(layout, Qt::LeftButton, {}, {300, 20});
  EXPECT_EQ(window.presses, 1);
  // The layout's top is at y = 50, so its (300, 20) is the window's (300, 70).
  EXPECT_EQ(window.lastPress, QPoint(300, 70));
}

TEST_F(LayoutFixture, ItsChildrenTakeTheirInput) {
  // The dial's middle in the layout: 8 + 15 and 12 + 15.
  QTest::mousePress(layout, Qt::LeftButton, {}, {23, 27});
  EXPECT_TRUE(dial->Pressed());
  QTest::mouseRelease(layout, Qt::LeftButton, {}, {23, 27});
  EXPECT_EQ(window.presses, 0);
}

TEST_F(LayoutFixture, DrawsNothingOverItsParent) {
  const QImage image = window.grab().toImage();
  // Two opposite corners of the layout, a point near its middle and one beside the dial, which
  // covers x 8 to 37 and y 62 to 91 in the window.
  for (const QPoint p : {QPoint(0, 50), QPoint(300, 75), QPoint(687, 99), QPoint(50, 60)}) {
    EXPECT_EQ(image.pixel(p), 0xFFF1F1F1u) << p.x() << "," << p.y();
  }
}

}  // namespace
}  // namespace merovin
