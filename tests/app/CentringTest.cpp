#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Form.h"

namespace merovin {
namespace {

struct TCentringCase {
  QRect desktop;
  QSize outer;
  QPoint topLeft;
};

class CentringTest : public testing::TestWithParam<TCentringCase> {};

TEST_P(CentringTest, CentresTheOuterSizeOnTheDesktop) {
  EXPECT_EQ(CentredTopLeft(GetParam().desktop, GetParam().outer), GetParam().topLeft);
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, CentringTest,
    testing::Values(TCentringCase{{0, 0, 1280, 1024}, {688, 552}, {296, 236}},
                    TCentringCase{{0, 0, 1920, 1080}, {700, 580}, {610, 250}},
                    // A frame of 8 at the sides, 30 above and 8 below a 688 × 552 client area.
                    TCentringCase{{0, 0, 1280, 1024}, {704, 590}, {288, 217}},
                    // Half pixels go to the even neighbour.
                    TCentringCase{{0, 0, 1281, 1025}, {688, 552}, {296, 236}},
                    TCentringCase{{0, 0, 1283, 1027}, {688, 552}, {298, 238}},
                    TCentringCase{{-1920, 0, 1920, 1080}, {688, 552}, {-1304, 264}},
                    // Larger than the desktop: the window overhangs both edges alike.
                    TCentringCase{{0, 0, 640, 480}, {688, 552}, {-24, -36}},
                    TCentringCase{{0, 0, 640, 480}, {643, 485}, {-2, -2}},
                    TCentringCase{{0, 0, 640, 480}, {641, 481}, {0, 0}},
                    TCentringCase{{0, 0, 688, 552}, {688, 552}, {0, 0}}));

struct TLayoutCase {
  const char* name;
  std::vector<QRect> screens;  // primary first, as Qt lists them
  QPoint topLeft;
};

class LayoutCentringTest : public testing::TestWithParam<TLayoutCase> {};

// The whole area of the primary screen, never the span of all screens, so the window does not
// straddle the seam between two monitors.
TEST_P(LayoutCentringTest, CentresOnThePrimaryScreensWholeArea) {
  EXPECT_EQ(ScreenCentredTopLeft(GetParam().screens, {704, 590}), GetParam().topLeft);
}

INSTANTIATE_TEST_SUITE_P(Layouts, LayoutCentringTest,
                         testing::Values(TLayoutCase{"OneScreen", {{0, 0, 1280, 1024}}, {288, 217}},
                                         TLayoutCase{"PrimaryLeftOfASmallerOne",
                                                     {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}},
                                                     {608, 245}},
                                         TLayoutCase{"PrimaryRightOfALargerOne",
                                                     {{2560, 0, 1280, 1024}, {0, 0, 2560, 1440}},
                                                     {2848, 217}},
                                         TLayoutCase{
                                             "PrimaryWithANegativeOrigin",
                                             {{-1920, -200, 1920, 1080}, {0, 0, 1280, 1024}},
                                             {-1312, 45}},
                                         TLayoutCase{"NoScreen", {}, {-352, -295}}),
                         [](const auto& layout) { return std::string(layout.param.name); });

}  // namespace
}  // namespace merovin
