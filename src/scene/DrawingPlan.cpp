/*
 * Fits a picture's size and sample count to the device's side limit and a memory budget, and words
 * the reason for a reduction. DrawingBytes is the one measure of memory behind both the plan and
 * its explanation. The cause is not stored with the plan: DrawingLimitReason finds it by planning
 * again, so it needs the same wanted size, samples and limits.
 */
#include "DrawingPlan.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace merovin {

namespace {

constexpr std::int64_t kColourBytes = 4;
constexpr std::int64_t kDepthStencilBytes = 4;

// Truncates, so that rounding never adds a pixel, but keeps each side at least 1.
QSize Scaled(QSize px, double scale) {
  const auto side = [scale](int n) { return std::max(1, static_cast<int>(n * scale)); };
  return {side(px.width()), side(px.height())};
}

}  // namespace

// Widened to 64 bits before multiplying, as the product can overflow an int. A 1000 x 1000 picture
// takes 40 bytes a pixel at 4 samples (32 + 4 + 4), 40,000,000 in all, and 12 a pixel at one.
std::int64_t DrawingBytes(const TDrawingPlan& plan) {
  const std::int64_t pixels = static_cast<std::int64_t>(plan.SizePx.width()) * plan.SizePx.height();
  const std::int64_t resolved = plan.Samples > 1 ? kColourBytes : 0;
  const std::int64_t image = kColourBytes;
  return pixels * (plan.Samples * (kColourBytes + kDepthStencilBytes) + resolved + image);
}

TDrawingPlan PlanDrawing(QSize wantedPx, int samples, const TDrawingLimits& limits) {
  TDrawingPlan plan{wantedPx, 1};
  if (const int longest = std::max(wantedPx.width(), wantedPx.height()); longest > limits.MaxSidePx)
    plan.SizePx = Scaled(wantedPx, static_cast<double>(limits.MaxSidePx) / longest);
  // Tries 8, 4, 2, 1 for a request of 8; zero or less counts as one sample.
  for (int s = std::max(samples, 1); s >= 1; s /= 2) {
    plan.Samples = s;
    if (DrawingBytes(plan) <= limits.BudgetBytes)
      return plan;
  }
  // Here Samples is 1 and bytes grow with area, so each side takes the square root of the ratio: a
  // quarter of the needed budget halves both.
  plan.SizePx = Scaled(plan.SizePx, std::sqrt(static_cast<double>(limits.BudgetBytes) /
                                              static_cast<double>(DrawingBytes(plan))));
  return plan;
}

TDrawingPlan CheaperDrawing(const TDrawingPlan& plan) {
  if (plan.Samples > 1)
    return {plan.SizePx, plan.Samples / 2};
  return {Scaled(plan.SizePx, 0.75), 1};
}

QString DrawingLimitReason(QSize wantedPx, int samples, const TDrawingPlan& drawn,
                           const TDrawingLimits& limits) {
  // Each ends the line that tells a view drawn smaller or with fewer samples than it asked.
  if (drawn != PlanDrawing(wantedPx, samples, limits))
    return QCoreApplication::translate("DrawingPlan", "as the device refused larger framebuffers");
  const bool side = std::max(wantedPx.width(), wantedPx.height()) > limits.MaxSidePx;
  // Plans again with a budget that holds the full request, leaving only the side limit to bind; a
  // different result means the real budget shaped the picture.
  const bool budget = drawn != PlanDrawing(wantedPx, samples,
                                           {limits.MaxSidePx, DrawingBytes({wantedPx, samples})});
  const std::int64_t budgetMiB = limits.BudgetBytes >> 20;
  if (side && budget) {
    //: %1: the device's largest side in pixels; %2: the memory a picture may take, in MiB.
    return QCoreApplication::translate(
               "DrawingPlan",
               "to fit the device's largest side of %1 pixels and stay within %2 MiB")
        .arg(limits.MaxSidePx)
        .arg(budgetMiB);
  }
  if (side) {
    return QCoreApplication::translate("DrawingPlan",
                                       "to fit the device's largest side of %1 pixels")
        .arg(limits.MaxSidePx);
  }
  return QCoreApplication::translate("DrawingPlan", "to stay within %1 MiB").arg(budgetMiB);
}

}  // namespace merovin
