#include "DrawingPlan.h"

#include <algorithm>
#include <cmath>

namespace merovin {

namespace {

constexpr std::int64_t kColourBytes = 4;
constexpr std::int64_t kDepthStencilBytes = 4;

bool Fits(const TDrawingPlan& plan, const TDrawingLimits& limits) {
  return plan.SizePx.width() <= limits.MaxSidePx && plan.SizePx.height() <= limits.MaxSidePx &&
         DrawingBytes(plan) <= limits.BudgetBytes;
}

}  // namespace

std::int64_t DrawingBytes(const TDrawingPlan& plan) {
  const std::int64_t pixels = static_cast<std::int64_t>(plan.SizePx.width()) * plan.SizePx.height();
  const std::int64_t resolved = plan.Samples > 1 ? kColourBytes : 0;
  const std::int64_t image = kColourBytes;
  return pixels * (plan.Samples * (kColourBytes + kDepthStencilBytes) + resolved + image);
}

TDrawingPlan PlanDrawing(QSize wantedPx, int samples, const TDrawingLimits& limits) {
  for (int s = std::max(samples, 1); s >= 1; s /= 2) {
    if (const TDrawingPlan plan{wantedPx, s}; Fits(plan, limits))
      return plan;
  }
  const double scale = std::min({static_cast<double>(limits.MaxSidePx) / wantedPx.width(),
                                 static_cast<double>(limits.MaxSidePx) / wantedPx.height(),
                                 std::sqrt(static_cast<double>(limits.BudgetBytes) /
                                           static_cast<double>(DrawingBytes({wantedPx, 1})))});
  const auto side = [scale](int px) { return std::max(1, static_cast<int>(px * scale)); };
  return {{side(wantedPx.width()), side(wantedPx.height())}, 1};
}

TDrawingPlan CheaperDrawing(const TDrawingPlan& plan) {
  if (plan.Samples > 1)
    return {plan.SizePx, plan.Samples / 2};
  const auto side = [](int px) { return std::max(1, px * 3 / 4); };
  return {{side(plan.SizePx.width()), side(plan.SizePx.height())}, 1};
}

}  // namespace merovin
