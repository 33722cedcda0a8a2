/*
 * Replaces the curves of an outline with straight edges. FlattenOutline derives one tolerance for
 * the whole outline from its control bounds, then walks each contour while tracking the current
 * point, from which the next cubic starts. CubicPointCount turns a cubic's length measure into a
 * number of points and CubicPoint evaluates them.
 */
#include "FlatOutline.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace merovin {

namespace {

constexpr double kEmptyExtent = 0.001;
// Keeps the divisor in CubicPointCount above zero when the flatness or the outline is tiny.
constexpr double kMinTolerance = 0.05;

// Bernstein form, with weights that sum to 1; t = 0 gives p0 and t = 1 gives the segment's end.
TPoint2D CubicPoint(const TPoint2D& p0, const TOutlineSegment& segment, double t) {
  const double s = 1 - t;
  const double w0 = s * s * s, w1 = 3 * s * s * t, w2 = 3 * s * t * t, w3 = t * t * t;
  const auto blend = [&](float a, float b, float c, float d) {
    return static_cast<float>(w0 * a + w1 * b + w2 * c + w3 * d);
  };
  return {blend(p0.X, segment.Control1.X, segment.Control2.X, segment.End.X),
          blend(p0.Y, segment.Control1.Y, segment.Control2.Y, segment.End.Y)};
}

}  // namespace

TBounds2D TFlatOutline::Bounds() const {
  TBounds2D bounds;
  for (const TFlatContour& contour : Contours) {
    for (const TPoint2D& p : contour.Points) {
      bounds.Include(p);
    }
  }
  return bounds;
}

std::size_t TFlatOutline::PointCount() const {
  std::size_t count = 0;
  for (const TFlatContour& contour : Contours) {
    count += contour.Points.size();
  }
  return count;
}

double FlooredExtent(float extent) {
  // Only an exact 0 is replaced; a small extent such as 0.0005 passes through unchanged.
  return extent == 0 ? kEmptyExtent : static_cast<double>(extent);
}

double FlatteningTolerance(const TOutline2D& outline, float flatness) {
  const TBounds2D bounds = ControlBounds(outline);
  // Bounds of 200 by 100 with flatness 0.25 give 0.25 * 100 / 100 = 0.25, while flatness 0.01
  // gives 0.01 and is raised to 0.05.
  const double tolerance =
      flatness * std::min(FlooredExtent(bounds.Width()), FlooredExtent(bounds.Height())) / 100;
  return std::max(tolerance, kMinTolerance);
}

int CubicPointCount(double length, double tolerance) {
  const double count = std::nearbyint(length / tolerance);
  // Also keeps a NaN or a count beyond int from reaching the cast.
  if (!(count > 2)) {
    return 2;
  }
  return static_cast<int>(std::min(count, static_cast<double>(std::numeric_limits<int>::max())));
}

TFlatOutline FlattenOutline(const TOutline2D& outline, float flatness) {
  const double tolerance = FlatteningTolerance(outline, flatness);
  TFlatOutline flat;
  for (const TOutlineContour& contour : outline.Contours()) {
    TFlatContour& out = flat.Contours.emplace_back();
    out.Closed = contour.Closed;
    out.Points.push_back(contour.Start);
    TPoint2D current = contour.Start;
    for (const TOutlineSegment& segment : contour.Segments) {
      if (segment.Kind == TSegmentKind::skCubic) {
        const double length = std::hypot(static_cast<double>(segment.End.X) - segment.Control1.X,
                                         static_cast<double>(segment.End.Y) - segment.Control1.Y);
        const int count = CubicPointCount(length, tolerance);
        // Stops one short, because the push after the loop adds the exact end. A length of 10 at
        // tolerance 0.25 means 40 points: 39 here at k / 39, then the end. With the minimum of 2
        // the cubic becomes a straight edge.
        for (int k = 0; k < count - 1; ++k) {
          out.Points.push_back(CubicPoint(current, segment, static_cast<double>(k) / (count - 1)));
        }
      }
      out.Points.push_back(segment.End);
      current = segment.End;
    }
    if (contour.Closed) {
      out.Points.push_back(contour.Start);
    }
  }
  return flat;
}

}  // namespace merovin
