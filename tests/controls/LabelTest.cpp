/*
 * Checks that a label takes its text colour from a named style and draws its text centred in that
 * colour. The fixture fills a style book and gives a parentless 30 x 30 label the letter X. The
 * colour tests ask the label for its colour, while the drawing tests grab it into an image and
 * examine the pixels.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <algorithm>
#include <string>

#include "Label.h"
#include "StyleBook.h"

namespace merovin {
namespace {

// Counts exact matches only, so blended pixels at a glyph's edge are left out.
int CountPixels(const QImage& image, TAlphaColor color) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x)
      count += image.pixel(x, y) == color ? 1 : 0;
  }
  return count;
}

// A 30 x 30 letter with the window's style book.
struct LabelFixture : testing::Test {
  TStyleBook book;
  // The label points to `book`, which is declared first and so is destroyed after it.
  TLabel label{nullptr, &book};

  void SetUp() override {
    for (const auto& [name, style] : kStyleBook1Styles)
      book.AddStyle(name, style);
    label.resize(30, 30);
    label.SetText("X");
  }
};

struct LabelColour : LabelFixture,
                     testing::WithParamInterface<std::pair<std::string, TAlphaColor>> {};

TEST_P(LabelColour, ComesFromItsStyle) {
  label.SetStyleLookup(GetParam().first);
  EXPECT_EQ(label.TextColor(), GetParam().second);
}

// The spellings vary in case because the lookup ignores it. Label_WStyle1 is not in the book and
// the last name is empty, so both end at the default label style, which is black.
INSTANTIATE_TEST_SUITE_P(
    StyleBook1, LabelColour,
    testing::Values(std::pair<std::string, TAlphaColor>{"Label_XStyle1", claBlue},
                    std::pair<std::string, TAlphaColor>{"label_ystyle1", claGreen},
                    std::pair<std::string, TAlphaColor>{"LABEL_ZSTYLE1", claRed},
                    std::pair<std::string, TAlphaColor>{"Label_WStyle1", claBlack},
                    std::pair<std::string, TAlphaColor>{"", claBlack}));

TEST_F(LabelFixture, WithoutTheBookItTakesTheDefaultLabelStyle) {
  label.SetStyleLookup("Label_XStyle1");
  // The lookup name stays set, so black shows that the label searches again without the book
  // instead of keeping the blue it had found.
  label.SetStyleBook(nullptr);
  EXPECT_EQ(label.TextColor(), claBlack);
}

TEST_F(LabelFixture, DrawsItsTextInItsStylesColour) {
  label.SetStyleLookup("Label_XStyle1");
  const QImage blue = label.grab().toImage();
  EXPECT_GT(CountPixels(blue, claBlue), 0);
  label.SetStyleLookup("Label_ZStyle1");
  const QImage red = label.grab().toImage();
  EXPECT_EQ(CountPixels(red, claBlue), 0);
  // The same letter is drawn both times, so the number of fully coloured pixels must match.
  EXPECT_EQ(CountPixels(red, claRed), CountPixels(blue, claBlue));
}

TEST_F(LabelFixture, CentresItsTextBothWays) {
  label.SetStyleLookup("Label_XStyle1");
  const QImage image = label.grab().toImage();
  // The bounds start inside out. If no ink is found, `right` stays below `left` and the assertion
  // after the loops fails.
  int left = image.width(), right = -1, top = image.height(), bottom = -1;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // Ink is blue: high in blue and low in red. A light background fails the test on red, and an
      // edge pixel counts once its red is down to 128.
      if (qBlue(image.pixel(x, y)) < 128 || qRed(image.pixel(x, y)) > 128)
        continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  ASSERT_GE(right, left);
  // Columns run from 0 to 29, so centred ink, say from 10 to 19, has ends that add up to 29. A
  // shift of one pixel changes the sum by 2.
  EXPECT_NEAR(left + right, 29, 2);  // a glyph's ink may sit a pixel off its advance's centre
  EXPECT_NEAR(top + bottom, 29, 4);  // ascent and descent differ
}

TEST_F(LabelFixture, IsBoldFourteenPixelsTakesNoPointerAndNoFocus) {
  EXPECT_EQ(label.font().pixelSize(), 14);
  EXPECT_TRUE(label.font().bold());
  EXPECT_EQ(label.font().family(), QApplication::font().family());
  EXPECT_TRUE(label.testAttribute(Qt::WA_TransparentForMouseEvents));
  EXPECT_EQ(label.focusPolicy(), Qt::NoFocus);
}

}  // namespace
}  // namespace merovin
