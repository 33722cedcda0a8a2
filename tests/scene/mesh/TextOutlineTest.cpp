#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainterPath>

#include <algorithm>
#include <vector>

#include "MeshChecks.h"
#include "TextOutline.h"

namespace merovin {
namespace {

// A label as the scene stores it: box 20 x 10 x 0.3, font size 11, Flatness 1.
constexpr TOutlineBox kLabelBox{20, 10, 0.3f};
constexpr float kLabelFontSize = 11;

struct TExtent {
  float MinX = 1e9f, MaxX = -1e9f, MinY = 1e9f, MaxY = -1e9f;
};

// The labels' font at the tenfold layout size.
QFont LayoutFont() {
  QFont font(QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(110);
  return font;
}

TExtent ExtentOf(const TMesh3D& mesh) {
  TExtent e;
  for (const TPoint3D& p : mesh.Positions) {
    e.MinX = std::min(e.MinX, p.X);
    e.MaxX = std::max(e.MaxX, p.X);
    e.MinY = std::min(e.MinY, p.Y);
    e.MaxY = std::max(e.MaxY, p.Y);
  }
  return e;
}

TEST(TextOutlineTest, PlusXLiesCentredInTheLabelBox) {
  const TExtrudedMeshes meshes =
      BuildTextMeshes("+X", kLabelBox, kLabelFontSize, 1, kAllExtrudedSides);
  ASSERT_GT(meshes.Front.TriangleCount(), 0u);
  ExpectUnitNormals(meshes.Front);
  ExpectUnitNormals(meshes.Back);
  ExpectUnitNormals(meshes.Shaft);
  const TExtent ink = ExtentOf(meshes.Front);
  EXPECT_GT(ink.MinX, -10);
  EXPECT_LT(ink.MaxX, 10);
  EXPECT_GT(ink.MinY, -5);
  EXPECT_LT(ink.MaxY, 5);

  // Where the glyphs' own outlines lie when the line is centred by the font's metrics, at the
  // tenfold layout size. Flattening chords cut into curved edges by far less than a layout pixel,
  // 0.1 units.
  const QFont font = LayoutFont();
  const QFontMetricsF metrics(font);
  const qreal left = (200 - metrics.horizontalAdvance("+X")) / 2;
  const qreal baseline = (100 - metrics.height()) / 2 + metrics.ascent();
  QPainterPath path;
  path.addText(QPointF(left, baseline), font, "+X");
  const QRectF glyphs = path.boundingRect();
  constexpr float kChord = 0.02f;
  EXPECT_NEAR(ink.MinX, glyphs.left() / 10 - 10, kChord);
  EXPECT_NEAR(ink.MaxX, glyphs.right() / 10 - 10, kChord);
  EXPECT_NEAR(ink.MinY, glyphs.top() / 10 - 5, kChord);
  EXPECT_NEAR(ink.MaxY, glyphs.bottom() / 10 - 5, kChord);

  // Across, only the outer side bearings of '+' and 'X' part the ink from the centred advance;
  // in a sans-serif face each is under a tenth of the em, 1.1 units.
  EXPECT_NEAR((ink.MinX + ink.MaxX) / 2, 0, 1.1f);
  // Down, the capitals stand on the baseline of a line whose height is centred: their middle is
  // above the box's by (ascent - descent - cap height) / 2, under a fifth of the em.
  EXPECT_NEAR((ink.MinY + ink.MaxY) / 2, 0, 2.2f);
}

TEST(TextOutlineTest, TextIsUprightTowardMinusYAndReadsTowardPlusX) {
  // '-' is a bar at the middle of the capitals' height, drawn left of 'X'; text up is -Y.
  const TOutline2D outline = TextOutline("-X", 200, 100, 110);
  ASSERT_GE(outline.Contours().size(), 2u);
  const TOutlineContour& bar = outline.Contours().front();
  TBounds2D barBounds;
  barBounds.Include(bar.Start);
  for (const TOutlineSegment& s : bar.Segments) {
    barBounds.Include(s.End);
  }
  const TBounds2D all = ControlBounds(outline);
  EXPECT_EQ(barBounds.MinX, all.MinX);
  EXPECT_GT(barBounds.MinY, all.MinY);
  EXPECT_LT(barBounds.MaxY, all.MaxY);
  EXPECT_LT(barBounds.MaxX, (all.MinX + all.MaxX) / 2);
}

TEST(TextOutlineTest, WrappedLinesAreEachCentredAndTheBlockToo) {
  // At 110 pixels "+X" alone is wider than half of 200, so "+X +X" breaks after the space.
  const TBounds2D single = ControlBounds(TextOutline("+X", 200, 100, 110));
  const TOutline2D wrapped = TextOutline("+X +X", 200, 100, 110);
  TBounds2D upper, lower;
  const TBounds2D all = ControlBounds(wrapped);
  for (const TOutlineContour& contour : wrapped.Contours()) {
    TBounds2D& line = contour.Start.Y < (all.MinY + all.MaxY) / 2 ? upper : lower;
    line.Include(contour.Start);
    for (const TOutlineSegment& s : contour.Segments) {
      line.Include(s.End);
    }
  }
  // Both lines "+X", so both sit where the single line does across.
  EXPECT_NEAR(upper.MinX, single.MinX, 1e-3);
  EXPECT_NEAR(upper.MaxX, single.MaxX, 1e-3);
  EXPECT_NEAR(lower.MinX, single.MinX, 1e-3);
  EXPECT_NEAR(lower.MaxX, single.MaxX, 1e-3);
  // Lines follow each other at the font's line height, which the engine rounds up to a pixel.
  const qreal lineHeight = QFontMetricsF(LayoutFont()).height();
  EXPECT_GE(lower.MinY - upper.MinY, lineHeight - 1e-3);
  EXPECT_LT(lower.MinY - upper.MinY, lineHeight + 1);
  // The block, from the first line's top to the last one's descent, is centred like the single
  // line; so the two lines' ink lies half a line pitch about the single line's.
  const float pitch = lower.MinY - upper.MinY;
  EXPECT_NEAR(upper.MinY + pitch / 2, single.MinY, 1e-3);
  EXPECT_NEAR(lower.MaxY - pitch / 2, single.MaxY, 1e-3);
}

TEST(TextOutlineTest, CapsAreThePlaneFacesOfTheLabelDepth) {
  const TExtrudedMeshes meshes =
      BuildTextMeshes("-Z", kLabelBox, kLabelFontSize, 1, kAllExtrudedSides);
  ASSERT_FALSE(meshes.Front.Positions.empty());
  for (const TPoint3D& p : meshes.Front.Positions) {
    ASSERT_EQ(p.Z, -0.15f);
  }
  for (const TPoint3D& p : meshes.Back.Positions) {
    ASSERT_EQ(p.Z, 0.15f);
  }
  for (std::size_t t = 0; t < meshes.Front.TriangleCount(); ++t) {
    ASSERT_GT(Turn(meshes.Front, t).Z, 0);
  }
}

TOutline2D Reversed(const TOutline2D& outline) {
  TOutline2D reversed;
  for (const TOutlineContour& contour : outline.Contours()) {
    std::vector<TPoint2D> starts{contour.Start};
    for (const TOutlineSegment& s : contour.Segments) {
      starts.push_back(s.End);
    }
    reversed.MoveTo(starts.back());
    for (std::size_t i = contour.Segments.size(); i-- > 0;) {
      const TOutlineSegment& s = contour.Segments[i];
      if (s.Kind == TSegmentKind::skCubic) {
        reversed.CubicTo(s.Control2, s.Control1, starts[i]);
      } else {
        reversed.LineTo(starts[i]);
      }
    }
    if (contour.Closed) {
      reversed.Close();
    }
  }
  return reversed;
}

TEST(TextOutlineTest, GlyphTracedTheOtherWayFillsTheSame) {
  // '0' has a hole: the caps must leave its counter empty however its contours run.
  const TOutline2D glyph = TextOutline("0", 200, 100, 110);
  const TOutlineBox box{200, 100, 1};
  const TExtrudedMeshes forward =
      ExtrudeOutline(FlattenOutline(glyph, 1), ScaleMapping(1), box, kAllExtrudedSides);
  const TExtrudedMeshes backward =
      ExtrudeOutline(FlattenOutline(Reversed(glyph), 1), ScaleMapping(1), box, kAllExtrudedSides);
  const TBounds2D bounds = ControlBounds(glyph);
  int filled = 0;
  // A grid at odd fractions of a pixel, so no sample falls on an edge of either triangulation.
  for (float y = bounds.MinY - 2.37f; y < bounds.MaxY + 2; y += 1.73f) {
    for (float x = bounds.MinX - 2.29f; x < bounds.MaxX + 2; x += 1.61f) {
      const int count = CoverCount(forward.Front, x - 100, y - 50);
      ASSERT_LE(count, 1);
      ASSERT_EQ(count, CoverCount(backward.Front, x - 100, y - 50)) << x << ", " << y;
      filled += count;
    }
  }
  EXPECT_GT(filled, 0);
  const float middleX = (bounds.MinX + bounds.MaxX) / 2, middleY = (bounds.MinY + bounds.MaxY) / 2;
  EXPECT_EQ(CoverCount(forward.Front, middleX - 100, middleY - 50), 0) << "the counter of '0'";
  // Walls follow the travel, not the fill: all of one tracing face one side of the band, all of the
  // other tracing the other side.
  const auto facingFill = [](const TExtrudedMeshes& meshes) {
    std::vector<bool> facing;
    for (std::size_t t = 0; t < meshes.Shaft.TriangleCount(); ++t) {
      const TPoint3D turn = Turn(meshes.Shaft, t);
      const TPoint3D probe = Centroid(meshes.Shaft, t) + turn * (-0.01f / Length(turn));
      facing.push_back(CoverCount(meshes.Front, probe.X, probe.Y) == 1);
    }
    return facing;
  };
  const std::vector<bool> forwardFacing = facingFill(forward);
  const std::vector<bool> backwardFacing = facingFill(backward);
  ASSERT_FALSE(forwardFacing.empty());
  EXPECT_EQ(std::count(forwardFacing.begin(), forwardFacing.end(), forwardFacing[0]),
            static_cast<std::ptrdiff_t>(forwardFacing.size()));
  EXPECT_EQ(std::count(backwardFacing.begin(), backwardFacing.end(), !forwardFacing[0]),
            static_cast<std::ptrdiff_t>(backwardFacing.size()));
}

}  // namespace
}  // namespace merovin
