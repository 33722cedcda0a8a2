/*
 * Judges the scale settings Qt reads from the environment and works out replacements, each paired
 * with the line that reports it. Nothing here reads or changes the environment: values come in as
 * text, and applying a correction is left to the caller. The two Checked functions look at the
 * text alone and can run before Qt starts, while FittedScaleFactor needs the ratio of a real
 * screen. In all three an empty result means the setting stays as it is.
 */
#include "ScaleSetting.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "Phrase.h"
#include "PlatformWords.h"

namespace merovin {

namespace {

constexpr char kScaleFactor[] = "QT_SCALE_FACTOR";
constexpr char kScreenScaleFactors[] = "QT_SCREEN_SCALE_FACTORS";

std::string_view Trimmed(std::string_view text) {
  const auto space = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && space(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && space(text.back()))
    text.remove_suffix(1);
  return text;
}

// The whole text must be one number, blanks around it aside: "1.5" and " 2 " pass, while "", "2x",
// "0", "-1" and "inf" do not. Trimming comes first because from_chars does not skip leading
// blanks.
std::optional<double> UsableFactor(std::string_view text) {
  text = Trimmed(text);
  double factor = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), factor);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(factor) ||
      factor <= 0)
    return std::nullopt;
  return factor;
}

// Six significant digits without trailing zeros, so 1.50 reads "1.5" and 1.0 reads "1".
std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

TScaleCorrection Unusable(const char* name, const char* value, const std::string& replacement,
                          const TTranslations& words) {
  //: %1: the setting as found, e.g. QT_SCALE_FACTOR=0; %2: the value used instead.
  return {
      replacement,
      Filled(Said(words, QT_TRANSLATE_NOOP("PlatformStart", "%1 is not a usable scale; using %2")),
             {std::string(name) + "=" + value, replacement})};
}

}  // namespace

std::optional<TScaleCorrection> CheckedScaleFactor(const char* value, const TTranslations& words) {
  // An empty value counts as unset. Otherwise it matters only that a factor was parsed, not which.
  if (!value || !*value || UsableFactor(value))
    return std::nullopt;
  return Unusable(kScaleFactor, value, "1", words);
}

std::optional<TScaleCorrection> CheckedScreenScaleFactors(const char* value,
                                                          const TTranslations& words) {
  if (!value || !*value)
    return std::nullopt;
  std::string checked;
  bool changed = false;
  std::string_view rest(value);
  // Each pass handles one entry up to the next semicolon: "HDMI-1=0;1.5" becomes "HDMI-1=1;1.5".
  // An empty entry has no usable factor and becomes 1 too, which keeps the positions of the
  // entries after it.
  for (;;) {
    const std::size_t end = rest.find(';');
    const std::string_view entry = rest.substr(0, end);
    const std::size_t equals = entry.find('=');
    const std::string_view factor =
        equals == std::string_view::npos ? entry : entry.substr(equals + 1);
    // The name keeps its equals sign, as only the factor is cut off: "DP-1=0" gives "DP-1=". An
    // entry without a name gives an empty one.
    const std::string_view name = entry.substr(0, entry.size() - factor.size());
    if (UsableFactor(factor)) {
      // Usable entries are copied as written, so a correction changes nothing but the bad factors.
      checked += entry;
    } else {
      changed = true;
      checked += std::string(name) + "1";
    }
    if (end == std::string_view::npos)
      break;
    checked += ';';
    rest.remove_prefix(end + 1);
  }
  if (!changed)
    return std::nullopt;
  return Unusable(kScreenScaleFactors, value, checked, words);
}

std::optional<TScaleCorrection> FittedScaleFactor(const char* setFactor, const TScreenScale& screen,
                                                  int usableWidth, int usableHeight,
                                                  const TTranslations& words) {
  // The tighter side decides: 800 x 480 device pixels for 320 x 240 logical ones give min(2.5, 2)
  // = 2.
  const double fitting = std::min(static_cast<double>(screen.AvailableWidthPx) / usableWidth,
                                  static_cast<double>(screen.AvailableHeightPx) / usableHeight);
  if (screen.Ratio <= fitting || screen.Ratio <= 1)
    return std::nullopt;
  // An unusable factor counts as 1, the same value CheckedScaleFactor puts in its place.
  const double global = setFactor && *setFactor ? UsableFactor(setFactor).value_or(1) : 1;
  // The other scales stay; the global factor takes the product down to what fits, in hundredths,
  // or to 1.
  const double fittingRatio = std::floor(std::max(fitting, 1.0) * 100 + 1e-6) / 100;
  // The screen's ratio already contains the global factor, so dividing by it leaves the other
  // scales alone. With a global factor of 1.5, a ratio of 3 and a fitting ratio of 2, the result
  // is 1.5 * 2 / 3 = 1; the other scales' 2 then remains, which fits. The 1e-6 above keeps a
  // product just under a whole hundredth from being rounded down by one.
  const double wanted = global * fittingRatio / screen.Ratio;
  // Only a strictly smaller factor is returned; the caller starts the program anew for each
  // correction, and an equal one would repeat that without end.
  if (wanted <= 0 || wanted >= global)
    return std::nullopt;
  //: %1: the product of every scale that applies, e.g. 2.5.
  const std::string found =
      setFactor && *setFactor
          ? std::string(kScaleFactor) + "=" + setFactor
          : Filled(Said(words, QT_TRANSLATE_NOOP("PlatformStart", "a scale of %1")),
                   {Number(screen.Ratio)});
  //: %1: the scale as found; %2: the setting used instead, e.g. QT_SCALE_FACTOR=1.5.
  return TScaleCorrection{
      Number(wanted),
      Filled(Said(words,
                  QT_TRANSLATE_NOOP("PlatformStart", "%1 is too large for the screen; using %2")),
             {found, std::string(kScaleFactor) + "=" + Number(wanted)})};
}

}  // namespace merovin
