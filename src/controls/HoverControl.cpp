/*
 * Joins the hover fade to the painting of a styled control. Pointer enter and leave start a fade,
 * each change of its level asks for a repaint, and Fill mixes the colour at the level of that
 * moment. Draw prepares the painter and hands it to the subclass's Paint with the current style.
 */
#include "HoverControl.h"

#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>

namespace merovin {

THoverControl::THoverControl(QWidget* parent, std::string_view className, TAnimationClock& clock,
                             TFailureReporter* reporter)
    : TStyledControl(parent, className, reporter), m_hover(clock, [this] { update(); }) {}

TAlphaColor THoverControl::FillColor() const {
  const TStyle& style = Style();
  return MixColors(style.fill, style.hoverFill, m_hover.Level());
}

QBrush THoverControl::Fill() const {
  return QColor::fromRgba(FillColor());
}

QBrush THoverControl::Shading(const TStyle& style, QPointF top, QPointF bottom) {
  QLinearGradient shade(top, bottom);
  shade.setColorAt(0, QColor::fromRgba(style.shadeTop));
  shade.setColorAt(1, QColor::fromRgba(style.shadeBottom));
  return shade;
}

void THoverControl::Draw() {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  Paint(painter, Style());
}

void THoverControl::keyPressEvent(QKeyEvent* event) {
  // QWidget's handler ignores a key it has no use for, so Qt offers it to the parent.
  if (!TakeKey(event->key()))
    TStyledControl::keyPressEvent(event);
}

void THoverControl::enterEvent(QEnterEvent* event) {
  m_hover.Enter();
  TStyledControl::enterEvent(event);
}

void THoverControl::leaveEvent(QEvent* event) {
  m_hover.Leave();
  TStyledControl::leaveEvent(event);
}

}  // namespace merovin
