/*
 * Checks where a real X server puts a form of 688 by 552. With no window manager there is no
 * decoration, so the frame and the client area coincide. Tests set the position or move the form
 * before ShowAndWait, because centring happens on showing.
 */
#include <gtest/gtest.h>

#include <QScreen>
#include <QTest>

#include "Form.h"

namespace merovin {
namespace {

// scripts/test runs these on a 1280 × 1024 Xvfb without a window manager.
const QRect kDesktop(0, 0, 1280, 1024);

class FormScreenTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(m_form.screen()->virtualGeometry(), kDesktop) << "needs the 1280 x 1024 test screen";
    m_form.SetCaption("Merovin");
    m_form.SetClientWidth(688);
    m_form.SetClientHeight(552);
  }

  void ShowAndWait() {
    m_form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_form));
  }

  TForm m_form;
};

TEST_F(FormScreenTest, ACentredFormSitsInTheMiddleOfTheDesktop) {
  // (1280 - 688) / 2 = 296 and (1024 - 552) / 2 = 236.
  m_form.SetPosition(TFormPosition::poScreenCenter);
  ShowAndWait();
  EXPECT_EQ(m_form.frameGeometry(), QRect(296, 236, 688, 552));
  EXPECT_EQ(m_form.geometry(), QRect(296, 236, 688, 552));
}

// The move and the new width must both be overridden by the second show: (1280 - 600) / 2 = 340.
TEST_F(FormScreenTest, ACentredFormIsCentredAgainWhenShownAgain) {
  m_form.SetPosition(TFormPosition::poScreenCenter);
  ShowAndWait();
  m_form.move(10, 20);
  m_form.hide();
  m_form.SetClientWidth(600);
  ShowAndWait();
  EXPECT_EQ(m_form.frameGeometry(), QRect(340, 236, 600, 552));
}

TEST_F(FormScreenTest, ADesignedFormStaysWhereItWasPut) {
  m_form.move(40, 30);
  ShowAndWait();
  EXPECT_EQ(m_form.frameGeometry(), QRect(40, 30, 688, 552));
}

}  // namespace
}  // namespace merovin
