#include "ArcDial.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "AccessibleArcDial.h"
#include "AccessibleFactory.h"
#include "Glow.h"

namespace merovin {
namespace {

// Drawn in a fixed 30 x 30 space centred on the origin, scaled to the widget.
constexpr qreal kSide = 30;
constexpr qreal kRadius = kSide / 2;
constexpr qreal kIndicatorDistance = 10.5;
constexpr qreal kIndicatorRadius = 2.5;

// The angle of pos about the centre of a widget of the given size, in degrees, counter-clockwise
// from the right on the y-down screen; -90 at the centre itself.
float PointerAngle(QPointF pos, QSizeF size) {
  const double dx = pos.x() - size.width() / 2;
  const double dy = pos.y() - size.height() / 2;
  if (dx == 0 && dy == 0)
    return -90;
  const double cosine = std::min(dx / std::hypot(dx, dy), 1.0);
  const double a = std::acos(cosine) * 180 / std::numbers::pi;
  return static_cast<float>(dy >= 0 ? -a : a);
}

// stepDeg further round the dial, as a pointer going round would give it: past 180 comes -170.
float Stepped(float valueDeg, float stepDeg) {
  const float next = valueDeg + stepDeg;
  if (next > TArcDial::kMaximumValue)
    return next - 360;
  if (next < TArcDial::kMinimumValue)
    return next + 360;
  return next;
}

}  // namespace

TArcDial::TArcDial(QWidget* parent, TAnimationClock& clock, TFailureReporter* reporter)
    : THoverControl(parent, "TArcDial", clock, reporter) {
  // Before anything asks: Qt keeps the first interface made for a widget.
  QAccessible::installFactory(&AccessibleFactory<TArcDial, TAccessibleArcDial>);
  setFocusPolicy(Qt::NoFocus);
  DescribeValue();
}

void TArcDial::ValueChanged() {
  DescribeValue();
  QAccessibleValueChangeEvent event(this, static_cast<double>(AccessibleValue()));
  QAccessible::updateAccessibility(&event);
  update();
}

void TArcDial::SetAccessibleRemark(const QString& remark) {
  m_remark = remark;
  DescribeValue();
}

QString TArcDial::AccessibleValueText() const {
  //: A dial's value, as a screen reader says it: "10 degrees".
  return QCoreApplication::translate("ArcDial", "%1 degrees")
      .arg(static_cast<double>(AccessibleValue()));
}

void TArcDial::DescribeValue() {
  QString description = AccessibleValueText();
  if (!m_remark.isEmpty())
    description += "; " + m_remark;
  setAccessibleDescription(description);
}

void TArcDial::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton)
    return;
  m_valueAtPress = Value();
  SetPressed(true);
}

void TArcDial::mouseMoveEvent(QMouseEvent* event) {
  if (!Pressed() || !(event->buttons() & Qt::LeftButton))
    return;
  SetValue(PointerAngle(event->position(), size()));
}

void TArcDial::mouseReleaseEvent(QMouseEvent*) {
  if (!Pressed())
    return;
  SetPressed(false);
  // The drag's last value once more, for a handler that waits for the release.
  if (Value() != m_valueAtPress)
    RaiseChange();
}

void TArcDial::Step(int steps) {
  const float stepDeg = steps < 0 ? -Frequency() : Frequency();
  for (int i = 0; i < std::abs(steps); ++i)
    SetValue(Stepped(Value(), stepDeg));
}

bool TArcDial::TakeKey(int key) {
  // Keys sent straight to an unfocused dial, as a test may, turn nothing either.
  if (!hasFocus())
    return false;
  switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Right:
      Step(1);
      return true;
    case Qt::Key_Down:
    case Qt::Key_Left:
      Step(-1);
      return true;
    case Qt::Key_Home:
      SetValue(0);
      return true;
    default:
      return false;
  }
}

void TArcDial::Paint(QPainter& painter, const TStyle& style) {
  const qreal scale = std::min(width(), height()) / kSide;
  painter.translate(width() / 2.0, height() / 2.0);
  painter.scale(scale, scale);

  /* Base disc */
  painter.setPen(Qt::NoPen);
  painter.setBrush(Fill());
  painter.drawEllipse(QPointF(), kRadius, kRadius);

  /* Shading, its outline inside the bounds */
  painter.setPen(QPen(QColor::fromRgba(style.outline), 1));
  painter.setBrush(Shading(style, {0, -kRadius}, {0, kRadius}));
  painter.drawEllipse(QPointF(), kRadius - 0.5, kRadius - 0.5);

  /* Indicator, y up for the value */
  const double angle = Value() * std::numbers::pi / 180;
  const QPointF centre(kIndicatorDistance * std::cos(angle), -kIndicatorDistance * std::sin(angle));
  painter.setPen(QPen(QColor::fromRgba(style.indicatorOutline), 1));
  painter.setBrush(QColor::fromRgba(style.indicatorFill));
  painter.drawEllipse(centre, kIndicatorRadius, kIndicatorRadius);

  /* Focus ring over the outline, as the button's */
  if (hasFocus())
    DrawGlow(painter, QRectF(-kRadius + 0.5, -kRadius + 0.5, 2 * kRadius - 1, 2 * kRadius - 1),
             kRadius - 0.5, style.focusGlow);
}

}  // namespace merovin
