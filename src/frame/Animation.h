#pragma once

#include "AnimationClock.h"
#include "Object.h"

namespace merovin {

enum class TInterpolationType { itLinear };

// A timed animation advanced by the clock. T runs from 0 to Duration seconds; each tick applies the
// normalised time T / Duration.
class TAnimation : public TObject {
 public:
  explicit TAnimation(TAnimationClock& clock);
  ~TAnimation() override;

  float Duration() const { return m_duration; }
  void SetDuration(float seconds) { m_duration = seconds; }
  float Delay() const { return m_delay; }
  void SetDelay(float seconds) { m_delay = seconds; }
  TInterpolationType Interpolation() const { return m_interpolation; }
  void SetInterpolation(TInterpolationType v) { m_interpolation = v; }
  bool Loop() const { return m_loop; }
  void SetLoop(bool v) { m_loop = v; }
  bool AutoReverse() const { return m_autoReverse; }
  void SetAutoReverse(bool v) { m_autoReverse = v; }
  bool Inverse() const { return m_inverse; }
  void SetInverse(bool v) { m_inverse = v; }
  bool Enabled() const { return m_enabled; }
  // Turning Enabled on starts the animation, unless it is being loaded (the loader starts it then).
  void SetEnabled(bool v);

  void Start();
  void Stop();
  bool Running() const { return m_running; }
  float CurrentTime() const { return m_time; }

  // For the clock.
  void ProcessTick(float delta);
  void DetachClock() { m_clock = nullptr; }

 protected:
  // Called at each start before anything runs; false keeps the animation from starting.
  virtual bool PrepareStart() { return true; }
  // Applies the value for normalised time t in [0, 1].
  virtual void ProcessAnimation(float t) = 0;

 private:
  float NormalizedTime() const;

  TAnimationClock* m_clock;
  float m_duration = 0.2f;
  float m_delay = 0;
  float m_delayLeft = 0;
  float m_time = 0;
  TInterpolationType m_interpolation = TInterpolationType::itLinear;
  bool m_loop = false;
  bool m_autoReverse = false;
  bool m_inverse = false;
  bool m_reversing = false;
  bool m_enabled = false;
  bool m_running = false;
};

}  // namespace merovin
