/*
 * Drives its animations from one periodic timer, which starts with the first one added and stops
 * when the list is empty. A tick measures the time since the last and passes it on. An animation
 * removed meanwhile leaves a null in its place, which Compact clears after the walk.
 */
#include "AnimationClock.h"

#include <algorithm>

#include "Animation.h"

namespace merovin {

TAnimationClock::TAnimationClock(TMillisecondCounter counter, TClockTimer& timer)
    : m_counter(std::move(counter)), m_timer(timer) {}

TAnimationClock::~TAnimationClock() {
  for (TAnimation* animation : m_animations) {
    if (animation)
      animation->DetachClock();
  }
  if (m_active)
    m_timer.Stop();
}

float TAnimationClock::Now() const {
  return static_cast<float>(static_cast<double>(m_counter() - m_startMs) / 1000.0);
}

std::size_t TAnimationClock::Count() const {
  return static_cast<std::size_t>(std::count_if(m_animations.begin(), m_animations.end(),
                                                [](const TAnimation* a) { return a != nullptr; }));
}

void TAnimationClock::Add(TAnimation& animation) {
  if (std::find(m_animations.begin(), m_animations.end(), &animation) != m_animations.end())
    return;
  m_animations.push_back(&animation);
  if (!m_active) {
    // Time counts from here, so an idle spell does not reach the first delta.
    m_startMs = m_counter();
    m_time = 0;
    m_active = true;
    m_timer.Start(kPeriodMs);
  }
}

void TAnimationClock::Remove(TAnimation& animation) {
  const auto found = std::find(m_animations.begin(), m_animations.end(), &animation);
  if (found == m_animations.end())
    return;
  *found = nullptr;
  // Erasing during a tick would shift the entries under its index.
  if (!m_ticking)
    Compact();
}

void TAnimationClock::Tick() {
  if (!m_active)
    return;
  const float now = Now();
  if (!(now > m_time))
    return;
  m_delta = now - m_time;
  m_time = now;
  m_ticking = true;
  // From last to first; an entry appended meanwhile lies above the walk and waits for the next
  // tick.
  for (std::size_t i = m_animations.size(); i-- > 0;) {
    TAnimation* animation = m_animations[i];
    if (!animation)
      continue;
    animation->ProcessTick(m_delta);
    // The entry is read again first: ProcessTick may have led to the animation's removal or
    // destruction, which nulls its slot, and then the pointer must not be used.
    if (m_animations[i] && !animation->Running())
      m_animations[i] = nullptr;
  }
  m_ticking = false;
  Compact();
}

void TAnimationClock::Compact() {
  std::erase(m_animations, nullptr);
  if (m_animations.empty() && m_active) {
    m_active = false;
    m_timer.Stop();
  }
}

}  // namespace merovin
