/*
 * Draws a glow as two one-pixel rounded outlines, the inner one fainter.
 */
#include "Glow.h"

#include <QColor>
#include <QPainter>

namespace merovin {

void DrawGlow(QPainter& painter, const QRectF& r, qreal radius, TAlphaColor color) {
  constexpr qreal kStrengths[] = {0.8, 0.35};
  QColor ring = QColor::fromRgba(color);
  const float alpha = ring.alphaF();
  painter.setBrush(Qt::NoBrush);
  for (int i = 0; i < 2; ++i) {
    // The strengths scale the colour's own alpha: 0.5 gives 0.4 outside and 0.175 one pixel in.
    ring.setAlphaF(alpha * static_cast<float>(kStrengths[i]));
    painter.setPen(QPen(ring, 1));
    painter.drawRoundedRect(r.adjusted(i, i, -i, -i), radius - i, radius - i);
  }
}

}  // namespace merovin
