#include "Button.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

#include "AccessibleButton.h"
#include "AccessibleFactory.h"
#include "Glow.h"

namespace merovin {
namespace {

constexpr qreal kCornerRadius = 3;
constexpr QMargins kTextInset(5, 3, 5, 3);

}  // namespace

TButton::TButton(QWidget* parent, TAnimationClock& clock, TFailureReporter* reporter)
    : THoverControl(parent, "TButton", clock, reporter) {
  // Before anything asks: Qt keeps the first interface made for a widget.
  QAccessible::installFactory(&AccessibleFactory<TButton, TAccessibleButton>);
  setFocusPolicy(Qt::StrongFocus);
  QFont text = font();
  text.setPixelSize(14);
  setFont(text);
}

void TButton::SetText(QString text) {
  m_text = std::move(text);
  setAccessibleName(m_text);
  update();
}

void TButton::Click() {
  CallHandler(OnClick);
}

void TButton::mousePressEvent(QMouseEvent* event) {
  Press(*event, false);
}

void TButton::mouseDoubleClickEvent(QMouseEvent* event) {
  // The second press of a double click clicks at once, and its release does not again.
  Press(*event, true);
}

void TButton::Press(const QMouseEvent& event, bool clickNow) {
  if (event.button() != Qt::LeftButton)
    return;
  m_down = true;
  m_clickOnRelease = !clickNow;
  update();
  if (clickNow)
    Click();
}

void TButton::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !m_down)
    return;
  m_down = false;
  update();
  if (m_clickOnRelease && IsOver(event->position()))
    Click();
}

bool TButton::IsOver(QPointF pos) const {
  // Half-open, as pixels are: QRectF::contains would take the right and bottom edges in.
  return pos.x() >= 0 && pos.y() >= 0 && pos.x() < width() && pos.y() < height();
}

bool TButton::TakeKey(int key) {
  switch (key) {
    case Qt::Key_Enter:
    case Qt::Key_Return:
    case Qt::Key_Space:
      Click();  // auto-repeat included: a held key clicks again
      return true;
    default:
      return false;
  }
}

void TButton::Paint(QPainter& painter, const TStyle& style) {
  const QRectF body = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);

  /* Fill under its shading */
  painter.setPen(Qt::NoPen);
  painter.setBrush(Fill());
  painter.drawRoundedRect(body, kCornerRadius, kCornerRadius);
  painter.setBrush(Shading(style, body.topLeft(), body.bottomLeft()));
  painter.drawRoundedRect(body, kCornerRadius, kCornerRadius);

  /* Outline and inner rim */
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor::fromRgba(style.outline), 1));
  painter.drawRoundedRect(body, kCornerRadius, kCornerRadius);
  painter.setPen(QPen(QColor::fromRgba(style.innerRim), 1));
  painter.drawRoundedRect(body.adjusted(1, 1, -1, -1), kCornerRadius - 1, kCornerRadius - 1);

  /* Glows; a widget cannot paint beyond its bounds, so the focus glow lies over the outline */
  if (m_down)
    DrawGlow(painter, body.adjusted(1, 1, -1, -1), kCornerRadius - 1, style.pressedGlow);
  if (hasFocus())
    DrawGlow(painter, body, kCornerRadius, style.focusGlow);

  /* Text */
  painter.setPen(QColor::fromRgba(style.text));
  painter.drawText(rect().marginsRemoved(kTextInset), Qt::AlignCenter, m_text);
}

}  // namespace merovin
