#pragma once

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

#include "AccessibleShownText.h"

namespace merovin {

class TArcDial;

// A dial as a screen reader sees it: named by the dial's accessible name, its value in degrees
// from -180 to 180 in steps of its Frequency. Its letter is part of it, not a node of its own.
// Its text, for a review of the screen, is its name and value: "X rotation: 10 degrees".
class TAccessibleArcDial : public QAccessibleWidget,
                           public QAccessibleValueInterface,
                           public TAccessibleShownText {
 public:
  explicit TAccessibleArcDial(TArcDial& dial);

  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  void* interface_cast(QAccessible::InterfaceType type) override;

  QVariant currentValue() const override;
  // Writes Value once, as a pointer move to that angle would: clamped to [-180, 180], then rounded
  // to a multiple of Frequency. Anything but a finite number is ignored.
  void setCurrentValue(const QVariant& value) override;
  QVariant maximumValue() const override;
  QVariant minimumValue() const override;
  QVariant minimumStepSize() const override;

 protected:
  QString ShownText() const override;

 private:
  TArcDial& m_dial;
};

}  // namespace merovin
