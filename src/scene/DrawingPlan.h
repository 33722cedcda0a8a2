#pragma once

#include <QSize>
#include <QString>
#include <cstdint>

namespace merovin {

// What a picture may take: the device's largest framebuffer side, and the bytes its framebuffers
// and the image read back from them may hold together.
struct TDrawingLimits {
  int MaxSidePx = 0;
  std::int64_t BudgetBytes = 0;
};

// How one picture of a view is drawn: its size in device pixels and its samples per pixel.
struct TDrawingPlan {
  QSize SizePx;
  int Samples = 1;

  friend bool operator==(const TDrawingPlan&, const TDrawingPlan&) = default;
};

// The bytes a picture drawn by `plan` holds: colour and depth-stencil for every sample, a resolved
// colour where there are several, and the image read back.
std::int64_t DrawingBytes(const TDrawingPlan& plan);

// The best picture of `wantedPx` within `limits`: a view wider or taller than the device's largest
// side first shrinks to it, the aspect kept; then all `samples` where they fit the budget, else
// fewer, else one sample at the largest size that fits, to be scaled up when shown.
TDrawingPlan PlanDrawing(QSize wantedPx, int samples, const TDrawingLimits& limits);

// One step below `plan`, for framebuffers the device refused: half the samples, else three
// quarters of each side; a single pixel of one sample stays as it is.
TDrawingPlan CheaperDrawing(const TDrawingPlan& plan);

// Why `drawn` is smaller or coarser than `wantedPx` with `samples`, to end a sentence: "to fit the
// device's largest side of 16384 pixels", "to stay within 256 MiB", both, or, where PlanDrawing
// would have given more, "as the device refused larger framebuffers".
QString DrawingLimitReason(QSize wantedPx, int samples, const TDrawingPlan& drawn,
                           const TDrawingLimits& limits);

}  // namespace merovin
