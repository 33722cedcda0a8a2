#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include "AnimationClock.h"

namespace merovin {

// The Qt host of the program's one animation clock: a precise QTimer that ticks it and a monotonic
// millisecond counter. The timer runs only while something animates. Outlives every animation.
class TQtClockTimer : private TClockTimer {
 public:
  TQtClockTimer();
  // It overrides the timer's functions, so a class made from it is freed whole.
  virtual ~TQtClockTimer() = default;

  TAnimationClock& Clock() { return m_clock; }
  bool TimerActive() const { return m_timer.isActive(); }

 private:
  void Start(int periodMs) override;
  void Stop() override;

  QElapsedTimer m_elapsed;
  QTimer m_timer;
  TAnimationClock m_clock;
};

}  // namespace merovin
