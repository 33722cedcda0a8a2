/*
 * Records an outline as contours of lines and cubics, and measures it. Drawing calls append to the
 * last contour, which OpenContour finds or starts; a segment before any MoveTo throws
 * std::logic_error.
 */
#include "Outline2D.h"

#include <algorithm>
#include <stdexcept>

namespace merovin {

void TOutline2D::MoveTo(const TPoint2D& point) {
  // The new contour copies the point before the vector grows, which matters because OpenContour
  // passes a reference into that same vector.
  m_contours.push_back({point, {}, false});
}

void TOutline2D::LineTo(const TPoint2D& end) {
  OpenContour().Segments.push_back({TSegmentKind::skLine, {}, {}, end});
}

void TOutline2D::CubicTo(const TPoint2D& control1, const TPoint2D& control2, const TPoint2D& end) {
  OpenContour().Segments.push_back({TSegmentKind::skCubic, control1, control2, end});
}

void TOutline2D::Close() {
  if (!m_contours.empty()) {
    m_contours.back().Closed = true;
  }
}

TOutlineContour& TOutline2D::OpenContour() {
  if (m_contours.empty()) {
    throw std::logic_error("outline segment before any move");
  }
  // Drawing on after Close begins a new contour at the closed one's start.
  if (m_contours.back().Closed) {
    MoveTo(m_contours.back().Start);
  }
  return m_contours.back();
}

void TBounds2D::Include(const TPoint2D& p) {
  // The first point replaces the zeros, which would otherwise pull the bounds to the origin.
  if (Empty) {
    *this = {p.X, p.Y, p.X, p.Y, false};
    return;
  }
  MinX = std::min(MinX, p.X);
  MinY = std::min(MinY, p.Y);
  MaxX = std::max(MaxX, p.X);
  MaxY = std::max(MaxY, p.Y);
}

TBounds2D ControlBounds(const TOutline2D& outline) {
  TBounds2D bounds;
  for (const TOutlineContour& contour : outline.Contours()) {
    bounds.Include(contour.Start);
    for (const TOutlineSegment& segment : contour.Segments) {
      // A cubic stays within the hull of its four points, so these bounds enclose the curve but
      // can exceed it.
      if (segment.Kind == TSegmentKind::skCubic) {
        bounds.Include(segment.Control1);
        bounds.Include(segment.Control2);
      }
      bounds.Include(segment.End);
    }
  }
  return bounds;
}

}  // namespace merovin
