#pragma once

#include "HoverFade.h"
#include "StyledControl.h"

namespace merovin {

// A styled control whose fill fades from its style's fill to its hover fill while the pointer is
// over it, and back when the pointer leaves.
class THoverControl : public TStyledControl {
 public:
  // The fill now, between the style's fill and hover fill.
  TAlphaColor FillColor() const;

 protected:
  THoverControl(QWidget* parent, std::string_view className, TAnimationClock& clock,
                TFailureReporter* reporter);

  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  THoverFade m_hover;
};

}  // namespace merovin
