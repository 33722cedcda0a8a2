/*
 * Resolves a style name to a set of colours. LookupStyle tries the control's own lookup name, then
 * a name made from its class, and each goes through Find, which asks the book before the built-in
 * table. Both searches compare names with IsNamed.
 */
#include "StyleBook.h"

#include <algorithm>
#include <cctype>

namespace merovin {
namespace {

constexpr std::array<TNamedStyle, 4> kDefaultStyle = {{
    {"arcdialstyle",
     {.fill = 0xFFEFEFEF,
      .hoverFill = 0xFFA5D9FF,
      .shadeTop = 0x90F3F3F3,
      .shadeBottom = 0x90BABABA,
      .outline = 0xA08E8E8E,
      .indicatorFill = 0xFF505050,
      .indicatorOutline = claWhite,
      .focusGlow = 0x82005ACC}},
    {"buttonstyle",
     {.text = claBlack,
      .fill = 0xFFEFEFEF,
      .hoverFill = 0xFFA5D9FF,
      .shadeTop = 0x60FFFFFF,
      .shadeBottom = 0x10000000,
      .outline = 0xC84F4F4F,
      .innerRim = 0x96FCFCFC,
      .pressedGlow = 0xFF4F4848,
      .focusGlow = 0x82005ACC}},
    {"labelstyle", {.text = claBlack}},
    {"backgroundstyle", {.fill = 0xFFF1F1F1}},
}};

constexpr TStyle kNoStyle{};

// A predicate on names that compares without regard to case.
auto IsNamed(std::string_view name) {
  // The predicate keeps a view of name, so it must not outlive those characters. Names of
  // different lengths are unequal, so a prefix does not match.
  return [name](std::string_view other) {
    // Unsigned, because tolower is undefined for negative values other than EOF.
    return std::ranges::equal(name, other, [](unsigned char x, unsigned char y) {
      return std::tolower(x) == std::tolower(y);
    });
  };
}

const TStyle* Find(const TStyleBook* book, std::string_view name) {
  if (book) {
    if (const TStyle* style = book->FindStyle(name))
      return style;
  }
  return FindDefaultStyle(name);
}

}  // namespace

void TStyleBook::AddStyle(std::string_view name, const TStyle& style) {
  const auto found = std::ranges::find_if(m_styles, IsNamed(name), &TEntry::first);
  if (found != m_styles.end()) {
    found->second = style;
  } else {
    // Growing the vector may move its entries, so a pointer from FindStyle may not outlast an
    // added style.
    m_styles.emplace_back(name, style);
  }
}

const TStyle* TStyleBook::FindStyle(std::string_view name) const {
  const auto found = std::ranges::find_if(m_styles, IsNamed(name), &TEntry::first);
  return found != m_styles.end() ? &found->second : nullptr;
}

const TStyle* FindDefaultStyle(std::string_view name) {
  const auto found = std::ranges::find_if(kDefaultStyle, IsNamed(name), &TNamedStyle::name);
  return found != kDefaultStyle.end() ? &found->style : nullptr;
}

const TStyle& LookupStyle(const TStyleBook* book, std::string_view styleLookup,
                          std::string_view className) {
  if (!styleLookup.empty()) {
    if (const TStyle* style = Find(book, styleLookup))
      return *style;
  }
  if (className.starts_with('T'))
    className.remove_prefix(1);
  // TLabel becomes Labelstyle, which matches labelstyle since case is ignored. The joined name is
  // a temporary, but the result points into the book or the table, not into that name.
  const TStyle* style = Find(book, std::string(className) + "style");
  return style ? *style : kNoStyle;
}

}  // namespace merovin
