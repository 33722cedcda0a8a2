#pragma once

#include <QString>

#include "DialValue.h"
#include "HoverControl.h"

namespace merovin {

// A round dial turned by dragging with the left button: Value is the pointer's angle about the
// centre in degrees (0 right, 90 up, -90 down, 180 or -180 left), rounded to a multiple of
// Frequency. Never takes the keyboard focus. A screen reader sees a dial with that value
// (TAccessibleArcDial), and its description tells the value in degrees.
class TArcDial : public THoverControl, public TDialValue {
 public:
  // The values a pointer can give.
  static constexpr float kMinimumValue = -180;
  static constexpr float kMaximumValue = 180;

  TArcDial(QWidget* parent, TAnimationClock& clock);

  // The name a screen reader announces, e.g. "X rotation".
  void SetAccessibleName(const QString& name) { setAccessibleName(name); }

  bool IsShown() const override { return isVisible(); }

 protected:
  TFailureReporter* FailureReporter() const override { return ApplicationFailureReporter(); }
  void ValueChanged() override;

  void Draw() override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void DescribeValue();

  float m_valueAtPress = 0;
};

}  // namespace merovin
