#pragma once

#include <functional>

#include "AlphaColor.h"
#include "Animation.h"

namespace merovin {

// from and to mixed channel by channel: from at t = 0, to exactly at t = 1.
TAlphaColor MixColors(TAlphaColor from, TAlphaColor to, float t);

// The highlight of a control under the pointer: Level fades from where it stands to 1 on Enter and
// to 0 on Leave, in Duration (0.2 s), on the animation clock; changed is called at each step.
class THoverFade : public TAnimation {
 public:
  THoverFade(TAnimationClock& clock, std::function<void()> changed);

  void Enter() { FadeTo(1); }
  void Leave() { FadeTo(0); }
  float Level() const { return m_level; }

 protected:
  bool PrepareStart() override;
  void ProcessAnimation(float t) override;

 private:
  void FadeTo(float level);

  std::function<void()> m_changed;
  float m_level = 0;
  float m_from = 0;
  float m_to = 0;
};

}  // namespace merovin
