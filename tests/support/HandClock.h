#pragma once

#include <cstdint>

#include "AnimationClock.h"

namespace merovin {

// An animation clock driven by hand: the test sets the millisecond counter and ticks.
struct THandClock : TClockTimer {
  void Start(int periodMs) override {
    running = true;
    startedPeriodMs = periodMs;
    ++starts;
  }
  void Stop() override { running = false; }

  // Moves the counter on and ticks once, as the timer would.
  void Advance(std::int64_t ms) {
    nowMs += ms;
    clock.Tick();
  }

  std::int64_t nowMs = 1'000'000;
  bool running = false;
  int startedPeriodMs = 0;
  int starts = 0;
  TAnimationClock clock{[this] { return nowMs; }, *this};
};

}  // namespace merovin
