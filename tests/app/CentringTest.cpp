#include <gtest/gtest.h>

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
                    // A second screen left of the primary one widens the desktop into negative x.
                    TCentringCase{{-1280, 0, 2560, 1024}, {688, 552}, {-344, 236}},
                    // Larger than the desktop: the window overhangs both edges alike.
                    TCentringCase{{0, 0, 640, 480}, {688, 552}, {-24, -36}},
                    TCentringCase{{0, 0, 640, 480}, {643, 485}, {-2, -2}},
                    TCentringCase{{0, 0, 640, 480}, {641, 481}, {0, 0}},
                    TCentringCase{{0, 0, 688, 552}, {688, 552}, {0, 0}}));

}  // namespace
}  // namespace merovin
