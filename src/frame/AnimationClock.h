#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace merovin {

class TAnimation;

// The repeating timer that drives the clock; the clock calls Start when it has work and Stop when
// its list empties. The host calls TAnimationClock::Tick on each timeout.
class TClockTimer {
 public:
  virtual void Start(int periodMs) = 0;
  virtual void Stop() = 0;

 protected:
  ~TClockTimer() = default;
};

// Advances every running animation on a 30 ms timer. Its time counts in 32-bit seconds from its
// latest (re)start, so it never grows large enough to lose precision; while nothing runs the timer
// is stopped and the program stays idle.
class TAnimationClock {
 public:
  using TMillisecondCounter = std::function<std::int64_t()>;  // monotonic

  static constexpr int kPeriodMs = 30;

  TAnimationClock(TMillisecondCounter counter, TClockTimer& timer);
  TAnimationClock(const TAnimationClock&) = delete;
  TAnimationClock& operator=(const TAnimationClock&) = delete;
  ~TAnimationClock();

  void Tick();

  // Appends unless already listed; restarts the stopped timer and takes the time anew.
  void Add(TAnimation& animation);
  void Remove(TAnimation& animation);

  float Time() const { return m_time; }
  float Delta() const { return m_delta; }
  bool Active() const { return m_active; }
  std::size_t Count() const;

 private:
  float Now() const;
  void Compact();

  TMillisecondCounter m_counter;
  TClockTimer& m_timer;
  std::int64_t m_startMs = 0;
  float m_time = 0;
  float m_delta = 0;
  bool m_active = false;
  bool m_ticking = false;
  std::vector<TAnimation*> m_animations;  // nullptr marks one removed during a tick
};

}  // namespace merovin
