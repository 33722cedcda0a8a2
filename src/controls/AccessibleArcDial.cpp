/*
 * Lets a screen reader read and set a dial through Qt's value and text interfaces, with each
 * answer taken from the dial at the time of the call.
 */
#include "AccessibleArcDial.h"

#include <algorithm>
#include <cmath>

#include "ArcDial.h"

namespace merovin {

TAccessibleArcDial::TAccessibleArcDial(TArcDial& dial)
    : QAccessibleWidget(&dial, QAccessible::Dial), TAccessibleShownText(dial), m_dial(dial) {}

// Qt reaches the two added interfaces only through this call. The casts matter: each base sits at
// its own address in the object, and a void pointer cannot be adjusted later.
void* TAccessibleArcDial::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::ValueInterface)
    return static_cast<QAccessibleValueInterface*>(this);
  if (type == QAccessible::TextInterface)
    return static_cast<QAccessibleTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QVariant TAccessibleArcDial::currentValue() const {
  return static_cast<double>(m_dial.AccessibleValue());
}

void TAccessibleArcDial::setCurrentValue(const QVariant& value) {
  bool isNumber = false;
  const double angleDeg = value.toDouble(&isNumber);
  // Infinity and NaN convert as numbers, and clamp would let NaN through, so they are dropped
  // first. A finite 200 goes on as 180.
  if (!isNumber || !std::isfinite(angleDeg))
    return;
  m_dial.SetValue(static_cast<float>(
      std::clamp<double>(angleDeg, TArcDial::kMinimumValue, TArcDial::kMaximumValue)));
}

QVariant TAccessibleArcDial::maximumValue() const {
  return static_cast<double>(TArcDial::kMaximumValue);
}

QVariant TAccessibleArcDial::minimumValue() const {
  return static_cast<double>(TArcDial::kMinimumValue);
}

QVariant TAccessibleArcDial::minimumStepSize() const {
  return static_cast<double>(m_dial.Frequency());
}

QString TAccessibleArcDial::ShownText() const {
  return QAccessibleWidget::text(QAccessible::Name) + QStringLiteral(": ") +
         m_dial.AccessibleValueText();
}

}  // namespace merovin
