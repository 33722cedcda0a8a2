#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "AlphaColor.h"

namespace merovin {

// The colours a control draws with; a colour a style leaves out is claNull and draws nothing.
struct TStyle {
  TAlphaColor text = claNull;
  TAlphaColor fill = claNull;
  TAlphaColor hoverFill = claNull;  // where the fill fades while the pointer is over the control
  TAlphaColor shadeTop = claNull;   // the shading overlay, top to bottom
  TAlphaColor shadeBottom = claNull;
  TAlphaColor outline = claNull;
  TAlphaColor innerRim = claNull;
  TAlphaColor indicatorFill = claNull;
  TAlphaColor indicatorOutline = claNull;
  TAlphaColor pressedGlow = claNull;
  TAlphaColor focusGlow = claNull;
};

struct TNamedStyle {
  std::string_view name;
  TStyle style;
};

// The styles of the main window's style book: the axis letters in their axis colours.
inline constexpr std::array<TNamedStyle, 3> kStyleBook1Styles = {{
    {"Label_XStyle1", {.text = claBlue}},
    {"Label_YStyle1", {.text = claGreen}},
    {"Label_ZStyle1", {.text = claRed}},
}};

// Named styles; names compare without regard to case.
class TStyleBook {
 public:
  // Replaces a style of the same name.
  void AddStyle(std::string_view name, const TStyle& style);
  const TStyle* FindStyle(std::string_view name) const;

 private:
  using TEntry = std::pair<std::string, TStyle>;
  std::vector<TEntry> m_styles;
};

// The platform's default style: "arcdialstyle", "buttonstyle", "labelstyle", "backgroundstyle".
const TStyle* FindDefaultStyle(std::string_view name);

// The style a control draws with: styleLookup searched in book (may be null), then in the default
// style; without a styleLookup, or when neither holds it, className without its leading "T"
// followed by "style", searched the same way. A style found nowhere draws nothing.
const TStyle& LookupStyle(const TStyleBook* book, std::string_view styleLookup,
                          std::string_view className);

}  // namespace merovin
