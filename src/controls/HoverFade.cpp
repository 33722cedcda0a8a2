/*
 * Mixes colours and moves the hover level between 0 and 1 as the clock ticks, telling its owner
 * after each change.
 */
#include "HoverFade.h"

#include <QColor>
#include <cmath>

namespace merovin {

TAlphaColor MixColors(TAlphaColor from, TAlphaColor to, float t) {
  const auto mix = [t](int a, int b) {
    // Halfway from 0 to 255 is 127.5, which rounds to 128.
    return static_cast<int>(std::lround(a + (b - a) * static_cast<double>(t)));
  };
  return qRgba(mix(qRed(from), qRed(to)), mix(qGreen(from), qGreen(to)),
               mix(qBlue(from), qBlue(to)), mix(qAlpha(from), qAlpha(to)));
}

THoverFade::THoverFade(TAnimationClock& clock, std::function<void()> changed)
    : TAnimation(clock), m_changed(std::move(changed)) {}

void THoverFade::FadeTo(float level) {
  m_to = level;
  if (m_level == level) {
    Stop();
    return;
  }
  Start();
}

bool THoverFade::PrepareStart() {
  // A fade turned round midway goes on from the level reached: a leave at 0.6 runs from 0.6 to 0,
  // over the full duration.
  m_from = m_level;
  return true;
}

void THoverFade::ProcessAnimation(float t) {
  const float level = std::lerp(m_from, m_to, t);  // exactly m_to at t = 1
  if (level == m_level)
    return;
  m_level = level;
  m_changed();
}

}  // namespace merovin
