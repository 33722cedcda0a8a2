/*
 * Checks how a control's style is found by name. A TStyleBook and the default style are each
 * searched on their own, and LookupStyle joins them: it tries the lookup name in the book and then
 * in the default style, and after that does the same for the class name. The cases tell the source
 * of a result by its text and fill colours.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "StyleBook.h"

namespace merovin {
namespace {

TEST(StyleBook, FindsANameWithoutRegardToCase) {
  TStyleBook book;
  book.AddStyle("Label_XStyle1", {.text = claBlue});
  for (const std::string_view name : {"Label_XStyle1", "label_xstyle1", "LABEL_XSTYLE1"}) {
    const TStyle* style = book.FindStyle(name);
    ASSERT_NE(style, nullptr) << name;
    EXPECT_EQ(style->text, claBlue) << name;
  }
  // One character too few and one too many: the whole name must match, not a prefix.
  EXPECT_EQ(book.FindStyle("Label_XStyle"), nullptr);
  EXPECT_EQ(book.FindStyle("Label_XStyle12"), nullptr);
}

TEST(StyleBook, AddingANameAgainReplacesItsStyle) {
  TStyleBook book;
  book.AddStyle("Label_XStyle1", {.text = claBlue});
  book.AddStyle("LABEL_xstyle1", {.text = claRed});
  // The second spelling differs only in case, so it replaces the first entry, and the first
  // spelling now finds red.
  EXPECT_EQ(book.FindStyle("Label_XStyle1")->text, claRed);
}

struct LookupCase {
  const char* name;
  std::string_view styleLookup;
  std::string_view className;
  TAlphaColor text;  // of the style found
  TAlphaColor fill;
};

void PrintTo(const LookupCase& c, std::ostream* os) {
  *os << c.name;
}

// The book holds the window's three label styles and its own "ButtonStyle".
struct StyleLookup : testing::TestWithParam<LookupCase> {
  TStyleBook book;

  void SetUp() override {
    for (const auto& [name, style] : kStyleBook1Styles)
      book.AddStyle(name, style);
    // Green marks the book's own style, since the default button style has black text.
    book.AddStyle("ButtonStyle", {.text = claGreen});
  }
};

TEST_P(StyleLookup, SearchesTheBookThenTheDefaultStyleThenTheClassName) {
  // The result is a reference even when nothing matches, so there is no null to test for. Such a
  // style has claNull for both text and fill, as the last case shows.
  const TStyle& style = LookupStyle(&book, GetParam().styleLookup, GetParam().className);
  EXPECT_EQ(style.text, GetParam().text);
  EXPECT_EQ(style.fill, GetParam().fill);
}

// With an empty lookup name, TButton leads to "ButtonStyle", which the book has, so its green wins
// over the default. TArcDial is not in the book and gets its fill from the default style.
INSTANTIATE_TEST_SUITE_P(
    Cases, StyleLookup,
    testing::Values(
        LookupCase{"InTheBook", "Label_XStyle1", "TLabel", claBlue, claNull},
        LookupCase{"AnyCase", "LABEL_ZSTYLE1", "TLabel", claRed, claNull},
        LookupCase{"InTheDefaultStyle", "backgroundstyle", "TLabel", claNull, 0xFFF1F1F1},
        LookupCase{"NotFoundFallsBackToTheClassName", "Label_WStyle1", "TLabel", claBlack, claNull},
        LookupCase{"NoLookupTakesTheClassName", "", "TArcDial", claNull, 0xFFEFEFEF},
        LookupCase{"TheBookComesFirstForTheClassNameToo", "", "TButton", claGreen, claNull},
        LookupCase{"FoundNowhereDrawsNothing", "Nothing", "TNothing", claNull, claNull}),
    [](const testing::TestParamInfo<LookupCase>& testInfo) { return testInfo.param.name; });

TEST(StyleLookup, WithoutABookSearchesTheDefaultStyleOnly) {
  // The same lookup gives blue with the book. Here the name is found nowhere, and TLabel leads to
  // the default black.
  EXPECT_EQ(LookupStyle(nullptr, "Label_XStyle1", "TLabel").text, claBlack);
  const TStyle& button = LookupStyle(nullptr, "", "TButton");
  EXPECT_EQ(button.text, claBlack);
  EXPECT_EQ(button.fill, 0xFFEFEFEFu);
  EXPECT_EQ(button.hoverFill, 0xFFA5D9FFu);
}

TEST(DefaultStyle, TheBackgroundIsLightGreyWithoutOutline) {
  const TStyle* background = FindDefaultStyle("BackgroundStyle");
  ASSERT_NE(background, nullptr);
  EXPECT_EQ(background->fill, 0xFFF1F1F1u);
  EXPECT_EQ(background->outline, claNull);
}

}  // namespace
}  // namespace merovin
