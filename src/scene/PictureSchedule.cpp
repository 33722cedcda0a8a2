#include "PictureSchedule.h"

#include <utility>

namespace merovin {

TPictureSchedule::TPictureSchedule(TMillisecondCounter counter, TPictureHost& host)
    : m_counter(std::move(counter)), m_host(host) {}

void TPictureSchedule::Request() {
  Moved();
  Changed();
}

void TPictureSchedule::Resized() {
  Moved();
  m_changed = true;
}

void TPictureSchedule::Moved() {
  const std::int64_t now = Now();
  const bool inQuickSuccession = m_lastRequestMs && now - *m_lastRequestMs < m_restMs;
  // The first picture is drawn in full, however its parts were asked for.
  m_next = m_hasPicture && (inQuickSuccession || m_fullPictureMs > kSlowPictureMs)
               ? TPictureKind::Moving
               : TPictureKind::Full;
  m_lastRequestMs = now;
  m_pauseRunning = true;
  m_host.StartRestTimer(m_restMs);
}

void TPictureSchedule::MotionEnded() {
  if (m_pauseRunning)
    Rested();
}

void TPictureSchedule::Rested() {
  m_pauseRunning = false;
  m_host.StopRestTimer();
  m_next = TPictureKind::Full;
  if (m_shown == TPictureKind::Moving)
    Changed();
}

void TPictureSchedule::Changed() {
  m_changed = true;
  Post();
}

void TPictureSchedule::Post() {
  // Ordered from the event loop, not from a paint: a paint would show the last picture again for
  // nothing. While a picture is drawn or waits to be shown, the paint that shows it orders the
  // next.
  if (m_state == TState::Idle && m_changed) {
    m_state = TState::Posted;
    m_host.PostTurn();
  }
}

void TPictureSchedule::Turn(bool visible, QSize wantedPx) {
  if (m_state != TState::Posted)
    return;
  m_state = TState::Idle;
  if (!m_changed || !visible)
    return;
  // The first picture and a new size are the paint's, which may wait for them.
  if (!m_hasPicture || wantedPx != m_orderedPx) {
    m_host.Repaint();
    return;
  }
  Order(m_orderedPx);
}

void TPictureSchedule::Paint(QSize wantedPx) {
  if (m_state == TState::Failed)
    return;
  // A view squeezed to nothing has no aspect ratio; there is nothing to draw.
  if (!wantedPx.isEmpty()) {
    // At a new size the last picture shows as it was until the new one arrives: a wait for each
    // size would hold the window while a hand drags its edge.
    const bool resized = wantedPx != m_orderedPx;
    const bool waits = !m_hasPicture;
    if (waits)
      WaitWhileDrawing();
    // What arrived is shown before the next order, which then draws into the picture it replaces.
    ShowArrived();
    if (m_state != TState::Drawing && m_state != TState::Failed && (m_changed || resized)) {
      Order(wantedPx);
      if (waits) {
        WaitWhileDrawing();
        ShowArrived();
      }
    }
  }
  ShowArrived();
}

bool TPictureSchedule::Painted(bool whole) {
  if (!whole || !m_finishPending)
    return false;
  m_finishPending = false;
  return true;
}

void TPictureSchedule::Order(QSize sizePx) {
  // A picture that failed is not tried again until something changes.
  m_changed = false;
  m_orderedPx = sizePx;
  m_orderedAtMs = Now();
  m_state = TState::Drawing;
  if (!m_host.Order(sizePx, m_next)) {
    if (m_state == TState::Drawing)
      m_state = TState::Idle;
    KeepTheLastPicture();
  }
}

void TPictureSchedule::WaitWhileDrawing() {
  while (m_state == TState::Drawing)
    m_host.WaitForPicture();
}

void TPictureSchedule::Arrived(TPictureKind kind) {
  // The first picture's time is mostly the device's making.
  if (kind == TPictureKind::Full && m_hasPicture)
    m_fullPictureMs = Now() - m_orderedAtMs;
  m_arrived = kind;
  m_state = TState::Arrived;
  m_host.Repaint();
}

bool TPictureSchedule::ShowArrived() {
  if (m_state != TState::Arrived)
    return false;
  m_state = TState::Idle;
  m_host.Show();
  m_hasPicture = true;
  m_shown = m_arrived;
  m_finishPending = true;
  // A moving picture that arrives after the frame came to rest is followed by the full one.
  if (m_shown == TPictureKind::Moving && !m_pauseRunning)
    Changed();
  return true;
}

void TPictureSchedule::Threw() {
  // A picture that failed is not drawn again once the frame rests: it would only fail again.
  KeepTheLastPicture();
  Lost();
}

void TPictureSchedule::Lost() {
  m_state = TState::Idle;
  Post();
}

void TPictureSchedule::GaveUp() {
  KeepTheLastPicture();
  m_state = TState::Failed;
  m_finishPending = false;
}

}  // namespace merovin
