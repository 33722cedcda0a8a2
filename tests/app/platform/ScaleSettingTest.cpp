/*
 * Drives the corrections of Qt's scale variables and the wording of a failed platform start with
 * fixed inputs and expected texts. The scale cases go through ExpectCorrection, which takes an
 * empty optional to mean that the value stays, and otherwise compares both the new value and the
 * line that tells of it. The fitting cases form a parameterised suite, so a failing row is known
 * by its name, while the two checking tests loop over their tables. The last test hands Qt's
 * messages to PlatformStartFailure as plain strings.
 */
#include "ScaleSetting.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "PlatformStart.h"

namespace merovin {
namespace {

struct TCheckCase {
  const char* value;
  // Null where the value stays as it is.
  const char* replacement;
  // Not compared when replacement is null, so it may be null too.
  const char* line;
};

// ASSERT_TRUE returns from this helper alone, so a missing correction fails its own row before the
// optional is read, and the caller's loop goes on.
void ExpectCorrection(const std::optional<TScaleCorrection>& found, const TCheckCase& c) {
  if (!c.replacement) {
    EXPECT_FALSE(found) << c.value << " became " << found->Value;
    return;
  }
  ASSERT_TRUE(found) << c.value;
  EXPECT_EQ(found->Value, c.replacement);
  EXPECT_EQ(found->Line, c.line);
}

TEST(CheckedScaleFactor, ReplacesWhatIsNotANumberAboveZeroByOne) {
  const TTranslations words;  // in the tests' C locale, the program's own
  // 1e-400 is written as a number above zero but is smaller than any positive double, so it is
  // treated like 0. A number with spaces around it is accepted and left as written.
  const TCheckCase cases[] = {
      {"0", "1", "QT_SCALE_FACTOR=0 is not a usable scale; using 1"},
      {"-1", "1", "QT_SCALE_FACTOR=-1 is not a usable scale; using 1"},
      {"abc", "1", "QT_SCALE_FACTOR=abc is not a usable scale; using 1"},
      {"2x", "1", "QT_SCALE_FACTOR=2x is not a usable scale; using 1"},
      {"nan", "1", "QT_SCALE_FACTOR=nan is not a usable scale; using 1"},
      {"inf", "1", "QT_SCALE_FACTOR=inf is not a usable scale; using 1"},
      {"1e-400", "1", "QT_SCALE_FACTOR=1e-400 is not a usable scale; using 1"},
      {"1.5", nullptr, nullptr},
      {" 2 ", nullptr, nullptr},
      {"100", nullptr, nullptr},
      {"", nullptr, nullptr},
  };
  for (const TCheckCase& c : cases)
    ExpectCorrection(CheckedScaleFactor(c.value, words), c);
  // Null is what getenv gives for an unset variable; there is nothing to correct then.
  EXPECT_FALSE(CheckedScaleFactor(nullptr, words));
}

TEST(CheckedScreenScaleFactors, ReplacesEachUnusableFactorByOneKeepingTheScreensName) {
  const TTranslations words;  // in the tests' C locale, the program's own
  // The line quotes the whole value, but inside it just the bad entries change: 2;abc;-1 keeps its
  // 2 and becomes 2;1;1, and DP-1=1.5 stays as it is beside the corrected HDMI-1.
  const TCheckCase cases[] = {
      {"0", "1", "QT_SCREEN_SCALE_FACTORS=0 is not a usable scale; using 1"},
      {"2;abc;-1", "2;1;1", "QT_SCREEN_SCALE_FACTORS=2;abc;-1 is not a usable scale; using 2;1;1"},
      {"HDMI-1=0;DP-1=1.5", "HDMI-1=1;DP-1=1.5",
       "QT_SCREEN_SCALE_FACTORS=HDMI-1=0;DP-1=1.5 is not a usable scale; using HDMI-1=1;DP-1=1.5"},
      {"HDMI-1=2;DP-1=1.5", nullptr, nullptr},
      {"1.25", nullptr, nullptr},
  };
  for (const TCheckCase& c : cases)
    ExpectCorrection(CheckedScreenScaleFactors(c.value, words), c);
}

struct TFitCase {
  const char* name;
  const char* setFactor;
  // Width, height and the scale in force. That scale can differ from setFactor, because the
  // desktop's own scale multiplies it: a factor of 10 on a desktop scale of 2 gives 20.
  TScreenScale screen;
  const char* replacement;
  const char* line;
};

class FittedScaleFactorTest : public testing::TestWithParam<TFitCase> {};

TEST_P(FittedScaleFactorTest, TakesTheLargestScaleAtWhichAUsablePartFits) {
  const TTranslations words;  // in the tests' C locale, the program's own
  const TFitCase& c = GetParam();
  // The usable part is 320 by 240. A 1280x1024 screen allows 1280 / 320 = 4 across and 1024 / 240
  // = 4.26 down, so the smaller, 4, counts. The new factor is the set one times 4 over the scale
  // in force: 10 * 4 / 20 = 2. A null factor counts as 1, hence 1 * 4 / 100 = 0.04.
  ExpectCorrection(FittedScaleFactor(c.setFactor, c.screen, 320, 240, words),
                   {c.setFactor, c.replacement, c.line});
}

INSTANTIATE_TEST_SUITE_P(
    Screens, FittedScaleFactorTest,
    testing::Values(
        TFitCase{"Hundred",
                 "100",
                 {1280, 1024, 100},
                 "4",
                 "QT_SCALE_FACTOR=100 is too large for the screen; using QT_SCALE_FACTOR=4"},
        // 1000 / 240 = 4.1666: hundredths down, so it fits.
        TFitCase{"Fraction",
                 "9",
                 {1920, 1000, 9},
                 "4.16",
                 "QT_SCALE_FACTOR=9 is too large for the screen; using QT_SCALE_FACTOR=4.16"},
        // The desktop's own scale of 2 stays: the factor takes the product down to 4.
        TFitCase{"WithTheScreensOwnScale",
                 "10",
                 {1280, 1024, 20},
                 "2",
                 "QT_SCALE_FACTOR=10 is too large for the screen; using QT_SCALE_FACTOR=2"},
        TFitCase{"ScreenFactorsAlone",
                 nullptr,
                 {1280, 1024, 100},
                 "0.04",
                 "a scale of 100 is too large for the screen; using QT_SCALE_FACTOR=0.04"},
        // A screen smaller than the usable part at scale 1 gets scale 1, no smaller.
        TFitCase{"TinyScreen",
                 "3",
                 {300, 200, 3},
                 "1",
                 "QT_SCALE_FACTOR=3 is too large for the screen; using QT_SCALE_FACTOR=1"},
        TFitCase{"TinyScreenAtOne", "1", {300, 200, 1}, nullptr, nullptr},
        TFitCase{"Fits", "4", {1280, 1024, 4}, nullptr, nullptr},
        TFitCase{"Two", "2", {1280, 1024, 2}, nullptr, nullptr}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(PlatformStartFailure, NamesAPlatformPluginQtDoesNotHaveAndThoseItFound) {
  const TTranslations words;  // in the tests' C locale, the program's own
  // The first message names the missing plugin; the second carries the list of plugins found,
  // which the expected text repeats without its full stop.
  const std::vector<std::string> qtMessages = {
      "Could not find the Qt platform plugin \"nonsense\" in \"\"",
      "This application failed to start because no Qt platform plugin could be initialized. "
      "Reinstalling the application may fix this problem.\n\nAvailable platform plugins are: "
      "offscreen, wayland, xcb.\n"};
  EXPECT_EQ(PlatformStartFailure("nonsense", ":5", nullptr, words, qtMessages),
            "cannot open a window: Qt has no platform plugin \"nonsense\" "
            "(QT_QPA_PLATFORM=nonsense); it found offscreen, wayland, xcb");
  // A plugin that is there but reaches no window system is told as before.
  EXPECT_EQ(PlatformStartFailure("xcb", ":5", nullptr, words, {qtMessages[1]}),
            "cannot open a window: no window system answered (QT_QPA_PLATFORM=xcb, DISPLAY=:5, "
            "WAYLAND_DISPLAY unset)");
}

}  // namespace
}  // namespace merovin
