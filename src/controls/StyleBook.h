#pragma once

#include <QRgb>
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace merovin {

// Named colours, xAARRGGBB.
inline constexpr QRgb claNull = 0x00000000;
inline constexpr QRgb claWhite = 0xFFFFFFFF;
inline constexpr QRgb claBlack = 0xFF000000;
inline constexpr QRgb claBlue = 0xFF0000FF;
inline constexpr QRgb claGreen = 0xFF008000;
inline constexpr QRgb claRed = 0xFFFF0000;

// The colours a control draws with; a colour a style leaves out is claNull and draws nothing.
struct TStyle {
  QRgb text = claNull;
  QRgb fill = claNull;
  QRgb hoverFill = claNull;  // where the fill fades while the pointer is over the control
  QRgb shadeTop = claNull;   // the shading overlay, top to bottom
  QRgb shadeBottom = claNull;
  QRgb outline = claNull;
  QRgb innerRim = claNull;
  QRgb indicatorFill = claNull;
  QRgb indicatorOutline = claNull;
  QRgb pressedGlow = claNull;
  QRgb focusGlow = claNull;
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
