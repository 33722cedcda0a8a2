#pragma once

#include <QString>

#include "ExtrudedOutline.h"
#include "Outline2D.h"

namespace merovin {

// A label's outline is laid out at this many times its box and font size, then mapped back.
inline constexpr float kTextLayoutScale = 10;

// Glyph outlines of text in the application font's family (a regular sans-serif where it names
// none) at the pixel size fontSize rounded to whole pixels, laid out in [0, width] x [0, height]:
// lines wrapped at the width and each centred across it, the block centred down it; a larger text
// stays centred on the box. Every glyph contour is closed. Needs a QGuiApplication.
TOutline2D TextOutline(const QString& text, float width, float height, float fontSize);

// A TText3D label: TextOutline at kTextLayoutScale times box and font, flattened, mapped back,
// centred on the origin and extruded.
TExtrudedMeshes BuildTextMeshes(const QString& text, const TOutlineBox& box, float fontSize,
                                float flatness, TExtrudedSides sides);

}  // namespace merovin
