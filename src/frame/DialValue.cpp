/*
 * Snaps a dial's value to its frequency, tells the dial and its OnChange handler of real changes,
 * and offers the value by name to animations.
 */
#include "DialValue.h"

#include <cmath>

namespace merovin {

float RoundToFrequency(float v, float frequency) {
  if (frequency == 0)
    return v;
  // With frequency 5, both 7.5 and 12.5 give 10.
  const double n =
      std::nearbyint(static_cast<double>(v) / frequency);  // default mode: halves to even
  return static_cast<float>(n * frequency);
}

void TDialValue::SetValue(float v) {
  const float candidate = RoundToFrequency(v, m_frequency);
  if (candidate == m_value)
    return;
  m_value = candidate;
  ValueChanged();
  if (!m_pressed || m_tracking)
    RaiseChange();
}

void TDialValue::RaiseChange() {
  CallHandler(OnChange);
}

std::optional<TFloatProperty> TDialValue::FindFloatProperty(std::string_view name) {
  if (name != "Value")
    return std::nullopt;
  // Both functions hold this, so the dial must outlive the property.
  return TFloatProperty{[this] { return Value(); }, [this](float v) { SetValue(v); }};
}

}  // namespace merovin
