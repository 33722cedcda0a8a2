/*
 * Checks how a form places its aligned children: bottom children keep their height and span the
 * width, and the client child gets what is left. Each test runs once for a plain widget and once
 * for a container around a native window. The fixture makes both children unaligned, and each test
 * then aligns them in the order it needs.
 */
#include <gtest/gtest.h>

#include <QWidget>
#include <QWindow>
#include <functional>

#include "AppTesting.h"

namespace merovin {
namespace {

// A kind of top-level child: the form owns what it makes, by Qt parentage.
struct TChildKind {
  const char* name;
  std::function<QWidget*(TForm& form)> make;
};

const TChildKind kChildKinds[] = {
    {"Plain", [](TForm& form) { return new QWidget(&form); }},
    {"WindowContainer",
     [](TForm& form) { return QWidget::createWindowContainer(new QWindow, &form); }},
};

// The client size to give the form and the two rectangles expected from it. At 400 x 300 the
// bottom child starts at 300 - 50 = 250. At 300 x 30 it starts at -20, keeping its height, while
// the rest stops at height 0 instead of going negative. The last size repeats the first, to show
// that being squeezed leaves no trace.
struct TAlignCase {
  QSize client;
  QRect bottom;
  QRect rest;
};

// Resized in this order, from the size at start.
const TAlignCase kResizes[] = {
    {{688, 552}, {0, 502, 688, 50}, {0, 0, 688, 502}},
    {{900, 700}, {0, 650, 900, 50}, {0, 0, 900, 650}},
    {{400, 300}, {0, 250, 400, 50}, {0, 0, 400, 250}},
    {{688, 50}, {0, 0, 688, 50}, {0, 0, 688, 0}},
    {{300, 30}, {0, -20, 300, 50}, {0, 0, 300, 0}},
    {{688, 552}, {0, 502, 688, 50}, {0, 0, 688, 502}},
};

class AlignTest : public testing::TestWithParam<TChildKind> {
 protected:
  void SetUp() override {
    m_form.SetClientWidth(688);
    m_form.SetClientHeight(552);
    m_client = GetParam().make(m_form);
    m_bottom = GetParam().make(m_form);
    // Of this geometry only the height of 50 should outlast alignment to the bottom; the test of
    // unaligned children expects all of it to stay.
    m_bottom->setGeometry(8, 12, 30, 50);
  }

  TForm m_form;
  // Both children belong to the form, which deletes them, so these are plain pointers.
  QWidget* m_client = nullptr;
  QWidget* m_bottom = nullptr;
};

TEST_P(AlignTest, BottomKeepsItsHeightAtFullWidthAndClientTakesTheRest) {
  // The client is aligned before the bottom child here and after it in the next test; the
  // rectangles expected are the same.
  m_form.SetAlign(*m_client, TAlignLayout::alClient);
  m_form.SetAlign(*m_bottom, TAlignLayout::alBottom);
  m_form.show();
  for (const auto& resize : kResizes) {
    SCOPED_TRACE(testing::Message() << resize.client.width() << " x " << resize.client.height());
    m_form.resize(resize.client);
    EXPECT_EQ(m_bottom->geometry(), resize.bottom);
    EXPECT_EQ(m_client->geometry(), resize.rest);
  }
}

// The form is never shown here, so SetAlign and the size setters must place the children at once,
// without waiting for a show or layout event.
TEST_P(AlignTest, AHiddenFormPlacesItsChildrenBeforeItIsShown) {
  m_form.SetAlign(*m_bottom, TAlignLayout::alBottom);
  m_form.SetAlign(*m_client, TAlignLayout::alClient);
  EXPECT_EQ(m_bottom->geometry(), QRect(0, 502, 688, 50));
  EXPECT_EQ(m_client->geometry(), QRect(0, 0, 688, 502));
  m_form.SetClientWidth(900);
  m_form.SetClientHeight(700);
  EXPECT_EQ(m_bottom->geometry(), QRect(0, 650, 900, 50));
  EXPECT_EQ(m_client->geometry(), QRect(0, 0, 900, 650));
}

// The child aligned first lies lowest. The second sits on top of it at 502 - 20 = 482, which is
// also the height left for the client.
TEST_P(AlignTest, BottomChildrenStackUpInTheOrderAligned) {
  QWidget* upper = GetParam().make(m_form);
  upper->resize(10, 20);
  m_form.SetAlign(*m_bottom, TAlignLayout::alBottom);
  m_form.SetAlign(*upper, TAlignLayout::alBottom);
  m_form.SetAlign(*m_client, TAlignLayout::alClient);
  EXPECT_EQ(m_bottom->geometry(), QRect(0, 502, 688, 50));
  EXPECT_EQ(upper->geometry(), QRect(0, 482, 688, 20));
  EXPECT_EQ(m_client->geometry(), QRect(0, 0, 688, 482));
}

// One child has its alignment taken back and the other never had any; both must report alNone and
// ignore the resize.
TEST_P(AlignTest, AnUnalignedChildStaysPut) {
  m_form.SetAlign(*m_client, TAlignLayout::alClient);
  m_form.SetAlign(*m_client, TAlignLayout::alNone);
  m_client->setGeometry(5, 6, 70, 80);
  m_form.resize(900, 700);
  EXPECT_EQ(m_form.Align(*m_client), TAlignLayout::alNone);
  EXPECT_EQ(m_form.Align(*m_bottom), TAlignLayout::alNone);
  EXPECT_EQ(m_client->geometry(), QRect(5, 6, 70, 80));
  EXPECT_EQ(m_bottom->geometry(), QRect(8, 12, 30, 50));
}

TEST_P(AlignTest, AFreedChildLeavesTheOthersAligned) {
  m_form.SetAlign(*m_bottom, TAlignLayout::alBottom);
  m_form.SetAlign(*m_client, TAlignLayout::alClient);
  EXPECT_EQ(m_form.Align(*m_bottom), TAlignLayout::alBottom);
  EXPECT_EQ(m_form.Align(*m_client), TAlignLayout::alClient);
  // Deleting a child takes it out of its Qt parent, so the form will not delete it again. The next
  // resize must give the client all 600, not 550.
  delete m_bottom;
  m_form.SetClientHeight(600);
  EXPECT_EQ(m_client->geometry(), QRect(0, 0, 688, 600));
}

// TCaseName puts the kind's name into the test name, so the names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Children, AlignTest, testing::ValuesIn(kChildKinds), TCaseName());

}  // namespace
}  // namespace merovin
