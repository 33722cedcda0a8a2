/*
 * Keeps one animation's time. Start resets it and joins the clock, whose ticks first use up the
 * delay and then move the time along the duration, handing the normalised time to the subclass.
 * Stop leaves the clock and applies no further value.
 */
#include "Animation.h"

namespace merovin {

TAnimation::TAnimation(TAnimationClock& clock) : m_clock(&clock) {}

TAnimation::~TAnimation() {
  if (m_clock)
    m_clock->Remove(*this);
}

void TAnimation::SetEnabled(bool v) {
  if (m_enabled == v)
    return;
  m_enabled = v;
  if (v) {
    Start();
  } else {
    Stop();
  }
}

void TAnimation::Start() {
  if (!PrepareStart())
    return;
  m_running = true;
  m_time = 0;
  m_reversing = false;
  m_delayLeft = m_delay;
  if (m_delayLeft <= 0)
    ProcessAnimation(NormalizedTime());
  if (m_clock)
    m_clock->Add(*this);
}

void TAnimation::Stop() {
  m_running = false;
  if (m_clock)
    m_clock->Remove(*this);
}

void TAnimation::ProcessTick(float delta) {
  if (!m_running)
    return;
  if (m_delayLeft > 0) {
    // The tick that ends the delay shows the start; time runs from the next one.
    m_delayLeft -= delta;
    if (m_delayLeft <= 0)
      ProcessAnimation(NormalizedTime());
    return;
  }
  m_time = m_reversing ? m_time - delta : m_time + delta;
  if (m_time >= m_duration) {
    // Held at the end so that the last step is exact: with a duration of 0.2, 0.19 plus 0.03
    // becomes 0.2 and t is 1.
    m_time = m_duration;
    if (m_loop && m_autoReverse) {
      m_reversing = true;
    } else if (m_loop) {
      m_time = 0;
    } else {
      m_running = false;
    }
  } else if (m_time <= 0 && m_reversing) {
    m_time = 0;
    m_reversing = false;
  }
  ProcessAnimation(NormalizedTime());
}

float TAnimation::NormalizedTime() const {
  // With no duration t is 1 from the start, and nothing divides by zero.
  const float t = m_duration > 0 ? m_time / m_duration : 1.0f;
  return m_inverse ? 1 - t : t;
}

}  // namespace merovin
