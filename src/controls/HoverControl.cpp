#include "HoverControl.h"

namespace merovin {

THoverControl::THoverControl(QWidget* parent, std::string_view className, TAnimationClock& clock,
                             TFailureReporter* reporter)
    : TStyledControl(parent, className, reporter), m_hover(clock, [this] { update(); }) {}

TAlphaColor THoverControl::FillColor() const {
  const TStyle& style = Style();
  return MixColors(style.fill, style.hoverFill, m_hover.Level());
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
