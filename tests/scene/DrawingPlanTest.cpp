#include <gtest/gtest.h>

#include "DrawingPlan.h"

namespace merovin {
namespace {

constexpr std::int64_t kMiB = std::int64_t{1} << 20;
constexpr TDrawingLimits kRoomy{16384, 256 * kMiB};
constexpr char kSide[] = "to fit the device's largest side of 16384 pixels";
constexpr char kBudget[] = "to stay within 256 MiB";
constexpr char kBoth[] = "to fit the device's largest side of 16384 pixels and stay within 256 MiB";

TEST(DrawingBytes, CountsEverySampleTheResolvedColourAndTheImage) {
  // 4 samples of colour and depth-stencil (32 B), resolved colour (4 B), image (4 B).
  EXPECT_EQ(DrawingBytes({{688, 502}, 4}), 688 * 502 * 40);
  EXPECT_EQ(DrawingBytes({{688, 502}, 2}), 688 * 502 * 24);
  // One sample draws straight into the framebuffer that is read back.
  EXPECT_EQ(DrawingBytes({{688, 502}, 1}), 688 * 502 * 12);
}

struct TPlanCase {
  const char* name;
  QSize wantedPx;
  int samples;
  TDrawingLimits limits;
  TDrawingPlan plan;
  const char* reason;
};

class PlanDrawingTest : public testing::TestWithParam<TPlanCase> {};

TEST_P(PlanDrawingTest, TakesTheBestPictureWithinTheLimits) {
  const TPlanCase& c = GetParam();
  const TDrawingPlan plan = PlanDrawing(c.wantedPx, c.samples, c.limits);
  EXPECT_EQ(plan.SizePx, c.plan.SizePx);
  EXPECT_EQ(plan.Samples, c.plan.Samples);
  if (c.reason) {
    EXPECT_EQ(DrawingLimitReason(c.wantedPx, c.samples, plan, c.limits).toStdString(), c.reason);
  }
  EXPECT_LE(DrawingBytes(plan), c.limits.BudgetBytes);
  EXPECT_LE(std::max(plan.SizePx.width(), plan.SizePx.height()), c.limits.MaxSidePx);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, PlanDrawingTest,
    testing::Values(
        TPlanCase{"StartSize", {688, 502}, 4, kRoomy, {{688, 502}, 4}, nullptr},
        TPlanCase{"FullHd", {1920, 1080}, 4, kRoomy, {{1920, 1080}, 4}, nullptr},
        // 8.3 million pixels: 332 MB at four samples, 199 MB at two.
        TPlanCase{"FourK", {3840, 2160}, 4, kRoomy, {{3840, 2160}, 2}, kBudget},
        TPlanCase{"DeviceWithOneSample", {1920, 1080}, 1, kRoomy, {{1920, 1080}, 1}, nullptr},
        // Even one sample would take 768 MB: each side shrinks by sqrt(256 MiB / 768 MB).
        TPlanCase{"Huge", {8000, 8000}, 4, kRoomy, {{4729, 4729}, 1}, kBudget},
        // Wider than the device draws: scaled to its largest side, the aspect kept; all four
        // samples of 16384 x 289 take 189 MB.
        TPlanCase{"WiderThanTheDevice", {17000, 300}, 4, kRoomy, {{16384, 289}, 4}, kSide},
        // 16384 x 578 takes 378 MB at four samples, 227 MB at two.
        TPlanCase{
            "WiderThanTheDeviceAndTheBudget", {17000, 600}, 4, kRoomy, {{16384, 578}, 2}, kBoth},
        // At the device's side one sample of 16384 x 8192 takes 1.6 GB: the budget shrinks it on.
        TPlanCase{"TallerThanTheDeviceFarOverTheBudget",
                  {10000, 20000},
                  4,
                  kRoomy,
                  {{3344, 6688}, 1},
                  kBoth},
        TPlanCase{"AtTheDevicesSide", {16384, 100}, 4, kRoomy, {{16384, 100}, 4}, nullptr},
        TPlanCase{"TinyBudget", {100, 100}, 4, {16384, 12}, {{1, 1}, 1}, nullptr}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(DrawingLimitReason, NamesTheDevicesRefusalWherePlanningWouldHaveGivenMore) {
  // The device refused the 4K picture at two samples and took one.
  EXPECT_EQ(DrawingLimitReason({3840, 2160}, 4, {{3840, 2160}, 1}, kRoomy).toStdString(),
            "as the device refused larger framebuffers");
}

TEST(CheaperDrawing, HalvesTheSamplesThenShrinksTheSidesDownToOnePixel) {
  TDrawingPlan plan{{1000, 10}, 4};
  const TDrawingPlan steps[] = {
      {{1000, 10}, 2}, {{1000, 10}, 1}, {{750, 7}, 1}, {{562, 5}, 1}, {{421, 3}, 1}};
  for (const TDrawingPlan& step : steps) {
    plan = CheaperDrawing(plan);
    EXPECT_EQ(plan, step) << plan.SizePx.width() << " x " << plan.SizePx.height();
  }
  EXPECT_EQ(CheaperDrawing({{1, 1}, 1}), (TDrawingPlan{{1, 1}, 1}));
}

}  // namespace
}  // namespace merovin
