#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Form.h"

namespace merovin {
namespace {

struct TCentringCase {
  TScreenArea screen;
  QSize outer;
  QPoint topLeft;
};

// A screen whose windows may use all of it.
TScreenArea Bare(const QRect& whole) {
  return {whole, whole};
}

class CentringTest : public testing::TestWithParam<TCentringCase> {};

TEST_P(CentringTest, CentresTheOuterSizeOnTheScreen) {
  EXPECT_EQ(CentredTopLeft(GetParam().screen, GetParam().outer), GetParam().topLeft);
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, CentringTest,
    testing::Values(TCentringCase{Bare({0, 0, 1280, 1024}), {688, 552}, {296, 236}},
                    TCentringCase{Bare({0, 0, 1920, 1080}), {700, 580}, {610, 250}},
                    // A frame of 8 at the sides, 30 above and 8 below a 688 × 552 client area.
                    TCentringCase{Bare({0, 0, 1280, 1024}), {704, 590}, {288, 217}},
                    // Half pixels go to the even neighbour.
                    TCentringCase{Bare({0, 0, 1281, 1025}), {688, 552}, {296, 236}},
                    TCentringCase{Bare({0, 0, 1283, 1027}), {688, 552}, {298, 238}},
                    TCentringCase{Bare({-1920, 0, 1920, 1080}), {688, 552}, {-1304, 264}},
                    // A panel along the top leaves a window that fits where it was.
                    TCentringCase{{{0, 0, 1280, 1024}, {0, 30, 1280, 994}}, {688, 552}, {296, 236}},
                    // Larger than the screen: the top-left corner stays on the available area,
                    // the rest overhangs the right and bottom edges.
                    TCentringCase{Bare({0, 0, 640, 480}), {688, 552}, {0, 0}},
                    TCentringCase{Bare({0, 0, 1280, 1024}), {1376, 1104}, {0, 0}},
                    TCentringCase{
                        {{0, 0, 1280, 1024}, {40, 30, 1240, 994}}, {1376, 1104}, {40, 30}},
                    TCentringCase{Bare({-1920, -200, 1280, 1024}), {1376, 1104}, {-1920, -200}},
                    // Larger in one direction only: centred in the other.
                    TCentringCase{Bare({0, 0, 1280, 1024}), {700, 1104}, {290, 0}},
                    TCentringCase{Bare({0, 0, 640, 480}), {641, 481}, {0, 0}},
                    TCentringCase{Bare({0, 0, 688, 552}), {688, 552}, {0, 0}}));

struct TLayoutCase {
  const char* name;
  std::vector<TScreenArea> screens;  // primary first, as Qt lists them
  QPoint topLeft;
};

class LayoutCentringTest : public testing::TestWithParam<TLayoutCase> {};

// The whole area of the primary screen, never the span of all screens, so the window does not
// straddle the seam between two monitors.
TEST_P(LayoutCentringTest, CentresOnThePrimaryScreensWholeArea) {
  EXPECT_EQ(ScreenCentredTopLeft(GetParam().screens, {704, 590}), GetParam().topLeft);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, LayoutCentringTest,
    testing::Values(TLayoutCase{"OneScreen", {Bare({0, 0, 1280, 1024})}, {288, 217}},
                    TLayoutCase{"PrimaryLeftOfASmallerOne",
                                {Bare({0, 0, 1920, 1080}), Bare({1920, 0, 1280, 1024})},
                                {608, 245}},
                    TLayoutCase{"PrimaryRightOfALargerOne",
                                {Bare({2560, 0, 1280, 1024}), Bare({0, 0, 2560, 1440})},
                                {2848, 217}},
                    TLayoutCase{"PrimaryWithANegativeOrigin",
                                {Bare({-1920, -200, 1920, 1080}), Bare({0, 0, 1280, 1024})},
                                {-1312, 45}},
                    TLayoutCase{"NoScreen", {}, {0, 0}}),
    [](const auto& layout) { return std::string(layout.param.name); });

}  // namespace
}  // namespace merovin
