#include "FloatAnimation.h"

namespace merovin {

TFloatAnimation::TFloatAnimation(TAnimationTarget& parent, TAnimationClock& clock)
    : TAnimation(clock), m_parent(parent) {}

bool TFloatAnimation::PrepareStart() {
  if (!m_bound) {
    m_target = m_parent.FindFloatProperty(m_propertyName);
    m_bound = true;
  }
  if (m_startFromCurrent && m_target)
    m_startValue = m_target->Get();
  return m_parent.IsShown();
}

void TFloatAnimation::ProcessAnimation(float t) {
  if (!m_target)
    return;
  // Rounded once: rounding the product first can land on a tie that the exact value misses.
  const double value = static_cast<double>(m_startValue) +
                       (static_cast<double>(m_stopValue) - m_startValue) * static_cast<double>(t);
  m_target->Set(static_cast<float>(value));
}

}  // namespace merovin
