/*
 * Drives the animation clock with Qt: m_elapsed supplies its milliseconds, each timeout ticks it,
 * and Start and Stop control the timer.
 */
#include "QtClockTimer.h"

namespace merovin {

TQtClockTimer::TQtClockTimer()
    : m_clock([this] { return static_cast<std::int64_t>(m_elapsed.elapsed()); }, *this) {
  m_elapsed.start();
  m_timer.setTimerType(Qt::PreciseTimer);
  QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { m_clock.Tick(); });
}

void TQtClockTimer::Start(int periodMs) {
  m_timer.start(periodMs);
}

void TQtClockTimer::Stop() {
  m_timer.stop();
}

}  // namespace merovin
