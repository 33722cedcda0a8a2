/*
 * Shows a glow over another widget while that widget has the keyboard focus. The mark is a child
 * of its target and watches the target's events through an event filter, which keeps its size and
 * visibility in step.
 */
#include "FocusMark.h"

#include <QEvent>
#include <QPainter>

#include "Glow.h"

namespace merovin {

namespace {

// As round as the button's corners.
constexpr qreal kCornerRadius = 3;

}  // namespace

TFocusMark::TFocusMark(QWidget& target, TAlphaColor color)
    : QWidget(&target), m_target(target), m_color(color) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  // The filter hears only later changes, so the size and focus of the moment are copied once here.
  setGeometry(target.rect());
  setVisible(target.hasFocus());
  target.installEventFilter(this);
}

bool TFocusMark::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &m_target) {
    switch (event->type()) {
      case QEvent::FocusIn:
      case QEvent::FocusOut:
        setVisible(m_target.hasFocus());
        break;
      case QEvent::Resize:
        setGeometry(m_target.rect());
        break;
      default:
        break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TFocusMark::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // Half a pixel in, a one-pixel pen fills whole pixels.
  DrawGlow(painter, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kCornerRadius, m_color);
}

}  // namespace merovin
