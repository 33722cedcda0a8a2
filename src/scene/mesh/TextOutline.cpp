/*
 * Turns a text into closed glyph contours and those into extruded meshes. TextOutline lets
 * QTextLayout break the lines, places each line's glyphs in one QPainterPath and has
 * FromPainterPath convert that path. BuildTextMeshes asks for the outline at an enlarged size,
 * flattens it there and hands the inverse scale to the extrusion.
 */
#include "TextOutline.h"

#include <QFont>
#include <QGuiApplication>
#include <QPainterPath>
#include <QTextLayout>
#include <QTextOption>

#include <cmath>

#include "FlatOutline.h"

namespace merovin {

namespace {

QFont LabelFont(float fontSize) {
  // The application's font is the system's UI font, or the one the program carries where the
  // system has none that draws its letters.
  QFont font(QGuiApplication::font().family());
  font.setStyleHint(QFont::SansSerif);
  font.setWeight(QFont::Normal);
  font.setItalic(false);
  // QFont takes only whole pixel sizes above zero: 12.4 becomes 12, and 0.3, which rounds to 0,
  // becomes 1.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(fontSize))));
  return font;
}

TPoint2D Point(const QPainterPath::Element& element) {
  return {static_cast<float>(element.x), static_cast<float>(element.y)};
}

TOutline2D FromPainterPath(const QPainterPath& path) {
  TOutline2D outline;
  for (int i = 0; i < path.elementCount(); ++i) {
    const QPainterPath::Element& element = path.elementAt(i);
    switch (element.type) {
      case QPainterPath::MoveToElement:
        // A painter path has no close element, so each move ends the contour before it. The first
        // move comes when there is no contour yet, so Close has to accept an empty outline.
        outline.Close();
        outline.MoveTo(Point(element));
        break;
      case QPainterPath::LineToElement:
        outline.LineTo(Point(element));
        break;
      case QPainterPath::CurveToElement:
        // Qt stores a cubic as three elements: a CurveToElement with the first control, then two
        // data elements with the second control and the end point.
        outline.CubicTo(Point(element), Point(path.elementAt(i + 1)), Point(path.elementAt(i + 2)));
        i += 2;
        break;
      case QPainterPath::CurveToDataElement:
        break;
    }
  }
  outline.Close();
  return outline;
}

}  // namespace

TOutline2D TextOutline(const QString& text, float width, float height, float fontSize) {
  const QFont font = LabelFont(fontSize);
  QTextLayout layout(text, font);
  QTextOption option(Qt::AlignHCenter);
  option.setWrapMode(QTextOption::WordWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  // Lines stack by the engine's whole-pixel heights; the block ends at the last one's descent.
  qreal nextTop = 0, blockHeight = 0;
  // Each line needs its width before the next is created, since the width decides where the next
  // line's text begins.
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    line.setPosition({0, nextTop});
    blockHeight = nextTop + line.ascent() + line.descent();
    nextTop += line.height();
  }
  layout.endLayout();

  // Two lines of height 15 with ascent plus descent 14 make a block of 29; in a height of 100 it
  // starts at 35.5. A block taller than the box gives a negative top and sticks out equally at
  // both ends.
  const qreal top = (height - blockHeight) / 2;
  QPainterPath path;
  for (int i = 0; i < layout.lineCount(); ++i) {
    const QTextLine line = layout.lineAt(i);
    // addText knows nothing of the layout's alignment, so the centring is worked out here. It
    // expects the baseline, hence the ascent added to the line's top.
    const qreal left = (width - line.naturalTextWidth()) / 2;
    path.addText(QPointF(left, top + line.y() + line.ascent()), font,
                 text.mid(line.textStart(), line.textLength()));
  }
  return FromPainterPath(path);
}

TExtrudedMeshes BuildTextMeshes(const QString& text, const TOutlineBox& box, float fontSize,
                                float flatness, TExtrudedSides sides) {
  // The enlarged layout makes the whole-pixel font size finer: 1.24 is laid out at 12 pixels and
  // comes back as 1.2, not 1. Flatness applies to the enlarged outline, so 0.5 there is 0.05 in
  // the mesh.
  const TOutline2D outline =
      TextOutline(text, box.Width * kTextLayoutScale, box.Height * kTextLayoutScale,
                  fontSize * kTextLayoutScale);
  return ExtrudeOutline(FlattenOutline(outline, flatness), ScaleMapping(1 / kTextLayoutScale), box,
                        sides);
}

}  // namespace merovin
