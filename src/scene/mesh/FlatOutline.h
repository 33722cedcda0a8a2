#pragma once

#include <vector>

#include "Outline2D.h"

namespace merovin {

struct TFlatContour {
  std::vector<TPoint2D> Points;
  bool Closed = false;
};

// Contours of straight edges only, kept apart; the points repeat where segments meet.
struct TFlatOutline {
  std::vector<TFlatContour> Contours;

  TBounds2D Bounds() const;
  std::size_t PointCount() const;
};

// An outline's width or height as flattening and stretching take it: 0 counts as 0.001.
double FlooredExtent(float extent);

// Flatness * min(width, height) / 100 of the control bounds, extents floored, and at least 0.05.
double FlatteningTolerance(const TOutline2D& outline, float flatness);

// The points a cubic becomes: length / tolerance rounded to nearest, halves to even, at least 2.
int CubicPointCount(double length, double tolerance);

// Each contour starts with its move point; a line adds its end; a cubic from P0 adds
// CubicPointCount(|P3 - P1|, tolerance) points at even parameter steps, the first repeating P0,
// the last P3; a closed contour ends with a repeat of its start.
TFlatOutline FlattenOutline(const TOutline2D& outline, float flatness);

}  // namespace merovin
