#pragma once

#include <QString>

#include "DialValue.h"
#include "HoverControl.h"

namespace merovin {

// A round dial turned by dragging with the left button: Value is the pointer's angle about the
// centre in degrees (0 right, 90 up, -90 down, 180 or -180 left), rounded to a multiple of
// Frequency. Takes no keyboard focus of its own (TAssistedFocus can give it some); while it has
// the focus, Up or Right turns it one Frequency further, Down or Left one back, and Home to 0. A
// screen reader sees a dial with that value (TAccessibleArcDial), and its description tells the
// value in degrees, then the dial's remark.
class TArcDial : public THoverControl, public TDialValue {
 public:
  // The values a pointer can give.
  static constexpr float kMinimumValue = -180;
  static constexpr float kMaximumValue = 180;

  // What its drawing and OnChange throw goes to `reporter`; without one it passes on.
  TArcDial(QWidget* parent, TAnimationClock& clock, TFailureReporter* reporter = nullptr);

  // The name a screen reader announces, e.g. "X rotation".
  void SetAccessibleName(const QString& name) { setAccessibleName(name); }
  // Words a screen reader hears after the value, e.g. what a turn of the dial did; none at first.
  void SetAccessibleRemark(const QString& remark);
  // Value as a screen reader hears it: a stored -0 reads 0.
  float AccessibleValue() const { return Value() == 0 ? 0.0f : Value(); }
  // The same in words, e.g. "10 degrees".
  QString AccessibleValueText() const;

  // Turns the dial that many Frequency steps further (back when negative), one step at a time
  // as a pointer going round would: past 180 comes -170.
  void Step(int steps);

  bool IsShown() const override { return isVisible(); }

 protected:
  TFailureReporter* FailureReporter() const override { return Reporter(); }
  void ValueChanged() override;

  void Paint(QPainter& painter, const TStyle& style) override;
  bool TakeKey(int key) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void DescribeValue();

  float m_valueAtPress = 0;
  QString m_remark;
};

}  // namespace merovin
