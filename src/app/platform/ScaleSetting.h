#pragma once

#include <optional>
#include <string>

#include "Translations.h"

namespace merovin {

// A scale setting the program replaces before Qt reads it, and the line that says so, e.g.
// "QT_SCALE_FACTOR=0 is not a usable scale; using 1".
struct TScaleCorrection {
  std::string Value;
  std::string Line;
};

// QT_SCALE_FACTOR as found (null when unset): a factor that is not a finite number above 0 becomes
// 1. Nothing to change for a usable or empty one. The line is in the words given.
std::optional<TScaleCorrection> CheckedScaleFactor(const char* value, const TTranslations& words);

// QT_SCREEN_SCALE_FACTORS as found, "2;1.5" or "HDMI-1=2;DP-1=1.5": each factor that is not a
// finite number above 0 becomes 1, the screen's name kept.
std::optional<TScaleCorrection> CheckedScreenScaleFactors(const char* value,
                                                          const TTranslations& words);

// The screen's available area in device pixels and its logical pixels' size in them (the
// product of every scale that applies).
struct TScreenScale {
  int AvailableWidthPx = 0;
  int AvailableHeightPx = 0;
  double Ratio = 1;
};

// QT_SCALE_FACTOR to use where a usable part of the window, usableWidth x usableHeight logical
// pixels, does not fit the primary screen at its scale: the one that gives the screen the largest
// ratio that fits, in hundredths, and never below 1. `setFactor` is QT_SCALE_FACTOR as found, null
// when unset. Nothing where it fits, or where a smaller scale would not help.
std::optional<TScaleCorrection> FittedScaleFactor(const char* setFactor, const TScreenScale& screen,
                                                  int usableWidth, int usableHeight,
                                                  const TTranslations& words);

}  // namespace merovin
