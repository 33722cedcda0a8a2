/*
 * Checks a form's title, focus, centring and background on a real widget, without the main form's
 * controls. The centring and background tests compare exact pixels, so they depend on the
 * platform's screen and frame sizes, which the centring test asserts first.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "AppTesting.h"

namespace merovin {
namespace {

TEST(FormTest, TheCaptionIsTheTitleTheWindowSystemShows) {
  TForm form;
  form.SetCaption("Merovin");
  form.show();
  // A widget has no window handle until its native window exists, hence the check after show and
  // before the title is read.
  ASSERT_NE(form.windowHandle(), nullptr);
  EXPECT_EQ(form.windowHandle()->title(), "Merovin");
}

// Neither the form nor the plain bar accepts focus, so Tab has one place to go and wraps back to
// the button.
TEST(FormTest, OnlyFocusableChildrenTakeTheFocus) {
  TForm form;
  form.SetClientWidth(200);
  form.SetClientHeight(100);
  QWidget bar(&form);
  QPushButton button("Default Position", &bar);
  form.show();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  EXPECT_EQ(form.focusPolicy(), Qt::NoFocus);
  EXPECT_FALSE(button.hasFocus()) << "no control is focused at start";
  QTest::keyClick(&form, Qt::Key_Tab);
  EXPECT_EQ(form.focusWidget(), &button);
  QTest::keyClick(&button, Qt::Key_Tab);
  EXPECT_EQ(form.focusWidget(), &button) << "the button is the only stop";
}

// The offscreen platform gives every window a frame of 2 on each side, as a window manager would.
TEST(FormTest, ACentredFormCentresItsDecorationNotJustItsClientArea) {
  // The frame is 304 by 204, so its corner is at (800 - 304) / 2 = 248 and (800 - 204) / 2 = 298.
  // The client area starts 2 further in, at 250, 300.
  TForm form;
  form.SetClientWidth(300);
  form.SetClientHeight(200);
  form.SetPosition(TFormPosition::poScreenCenter);
  ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 800, 800));
  form.show();
  ASSERT_EQ(form.frameGeometry().size(), QSize(304, 204));
  EXPECT_EQ(form.frameGeometry().topLeft(), QPoint(248, 298));
  EXPECT_EQ(form.geometry(), QRect(250, 300, 300, 200));
}

struct TFillCase {
  const char* name;
  QRgb fill;
};

class BackgroundTest : public testing::TestWithParam<TFillCase> {};

TEST_P(BackgroundTest, FillsTheWholeClientAreaAndShowsThroughABarThatDrawsNothing) {
  TForm form;
  form.SetClientWidth(120);
  form.SetClientHeight(80);
  QWidget bar(&form);
  bar.resize(120, 20);
  form.SetAlign(bar, TAlignLayout::alBottom);
  // The default fill is left unset, so that case shows what a new form paints by itself.
  if (GetParam().fill != TForm::kBackgroundFill) {
    form.SetBackgroundFill(GetParam().fill);
  }
  EXPECT_EQ(form.BackgroundFill(), GetParam().fill);

  const QImage image = form.grab().toImage();
  ASSERT_EQ(image.size(), QSize(120, 80));
  // The bar covers y from 60 to 79, so the last three points are read through it and the first
  // three from the form itself.
  for (const QPoint point : {QPoint(0, 0), QPoint(119, 0), QPoint(60, 40), QPoint(0, 79),
                             QPoint(119, 79), QPoint(60, 70)}) {
    EXPECT_EQ(image.pixel(point), GetParam().fill) << point.x() << ", " << point.y();
  }
}

INSTANTIATE_TEST_SUITE_P(Fills, BackgroundTest,
                         testing::Values(TFillCase{"Default", 0xFFF1F1F1},
                                         TFillCase{"Other", 0xFF204060}),
                         TCaseName());

}  // namespace
}  // namespace merovin
