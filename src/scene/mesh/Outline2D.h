#pragma once

#include <vector>

namespace merovin {

// A point of a 2D outline: x to the right, y downward.
struct TPoint2D {
  float X = 0;
  float Y = 0;

  friend bool operator==(const TPoint2D&, const TPoint2D&) = default;
};

enum class TSegmentKind { skLine, skCubic };

// A straight segment uses only End; a cubic runs from the current point through Control1 and
// Control2 to End.
struct TOutlineSegment {
  TSegmentKind Kind = TSegmentKind::skLine;
  TPoint2D Control1;
  TPoint2D Control2;
  TPoint2D End;

  friend bool operator==(const TOutlineSegment&, const TOutlineSegment&) = default;
};

struct TOutlineContour {
  TPoint2D Start;
  std::vector<TOutlineSegment> Segments;
  bool Closed = false;

  friend bool operator==(const TOutlineContour&, const TOutlineContour&) = default;
};

// Contours of straight and cubic segments, as a 2D drawing describes them.
class TOutline2D {
 public:
  void MoveTo(const TPoint2D& point);
  // A segment after Close starts a new contour at the closed contour's start.
  // Throws std::logic_error before any MoveTo.
  void LineTo(const TPoint2D& end);
  void CubicTo(const TPoint2D& control1, const TPoint2D& control2, const TPoint2D& end);
  void Close();

  const std::vector<TOutlineContour>& Contours() const { return m_contours; }

  friend bool operator==(const TOutline2D&, const TOutline2D&) = default;

 private:
  TOutlineContour& OpenContour();

  std::vector<TOutlineContour> m_contours;
};

// The smallest box holding the points included so far; all zero while none is.
struct TBounds2D {
  float MinX = 0;
  float MinY = 0;
  float MaxX = 0;
  float MaxY = 0;
  bool Empty = true;

  void Include(const TPoint2D& p);
  float Width() const { return MaxX - MinX; }
  float Height() const { return MaxY - MinY; }
};

// Every point of the outline, control points included.
TBounds2D ControlBounds(const TOutline2D& outline);

}  // namespace merovin
