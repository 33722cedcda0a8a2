#pragma once

#include <QRectF>

#include "AlphaColor.h"

class QPainter;

namespace merovin {

// A glow along the inside of the rounded rectangle r, fading inward: the focus ring of a control,
// and the button's press.
void DrawGlow(QPainter& painter, const QRectF& r, qreal radius, TAlphaColor color);

}  // namespace merovin
