#pragma once

#include <QSize>
#include <cstdint>
#include <functional>
#include <optional>

namespace merovin {

// How a picture is drawn: with one sample per pixel while the frame moves, or in full.
enum class TPictureKind { Moving, Full };

// What the schedule asks of the view that runs it.
class TPictureHost {
 public:
  // TPictureSchedule::Turn, at the next turn of the event loop.
  virtual void PostTurn() = 0;
  // A paint of the view, which calls TPictureSchedule::Paint.
  virtual void Repaint() = 0;
  // TPictureSchedule::Rested once `ms` pass, unless started again or stopped first.
  virtual void StartRestTimer(int ms) = 0;
  virtual void StopRestTimer() = 0;
  // Takes the view's state and orders its picture; false where taking it failed.
  virtual bool Order(QSize sizePx, TPictureKind kind) = 0;
  // Waits for the picture ordered and hands its outcome to the schedule.
  virtual void WaitForPicture() = 0;
  // Shows the picture that arrived in place of the last.
  virtual void Show() = 0;

 protected:
  ~TPictureHost() = default;
};

// When a view orders its pictures, of which kind and size, and when one counts as shown. At most
// one picture is drawn at a time: what changes meanwhile is drawn next, from the latest state, in
// one picture.
class TPictureSchedule {
 public:
  using TMillisecondCounter = std::function<std::int64_t()>;  // monotonic

  enum class TState {
    Idle,     // nothing ordered, nothing waiting
    Posted,   // the next turn of the event loop orders the latest state
    Drawing,  // a picture is being drawn
    Arrived,  // a picture has been drawn and waits for the paint that shows it
    Failed,   // there is no device: nothing more is ordered
  };

  // Requests this close together come from a frame that moves.
  static constexpr int kRestMs = 80;
  // Where a full picture takes longer, a change shows first in a moving picture too.
  static constexpr int kSlowPictureMs = 50;

  TPictureSchedule(TMillisecondCounter counter, TPictureHost& host);

  TState State() const { return m_state; }
  // A picture is on its way, or the one shown is a moving one to be drawn again in full.
  bool Busy() const {
    return m_state == TState::Posted || m_state == TState::Drawing || m_state == TState::Arrived ||
           m_shown == TPictureKind::Moving;
  }
  void SetRestMs(int ms) { m_restMs = ms; }

  // The scene changed. Requests in quick succession, or any after a slow full picture, are drawn
  // as moving pictures; once they pause for the rest time the last is drawn again in full.
  void Request();
  // The size changed, as a request whose picture the next paint orders: while the size keeps
  // changing, the last picture shows and only the latest size is drawn.
  void Resized();
  // Whoever moves the frame knows it has stopped: what follows is full without the pause.
  void MotionEnded();
  void Rested();
  void Turn(bool visible, QSize wantedPx);
  // A paint of the view at `wantedPx` device pixels: shows what arrived and orders what changed.
  // Only the first picture is waited for, so that a window is never shown without one.
  void Paint(QSize wantedPx);
  // What the paint left for later is painted too, all of it or not: true once the picture shown
  // counts as shown.
  bool Painted(bool whole);

  // The outcomes of an order.
  void Arrived(TPictureKind kind);
  void Threw();
  void Lost();
  void GaveUp();

 private:
  std::int64_t Now() const { return m_counter(); }
  void Moved();
  void Changed();
  void Post();
  void Order(QSize sizePx);
  void WaitWhileDrawing();
  bool ShowArrived();
  void KeepTheLastPicture() { m_shown = TPictureKind::Full; }

  TMillisecondCounter m_counter;
  TPictureHost& m_host;
  TState m_state = TState::Idle;
  // The latest state is not yet ordered.
  bool m_changed = false;
  bool m_hasPicture = false;
  // Within the rest time of the last request.
  bool m_pauseRunning = false;
  int m_restMs = kRestMs;
  std::optional<std::int64_t> m_lastRequestMs;
  TPictureKind m_next = TPictureKind::Full;
  TPictureKind m_arrived = TPictureKind::Full;
  TPictureKind m_shown = TPictureKind::Full;
  QSize m_orderedPx;
  std::int64_t m_orderedAtMs = 0;
  std::int64_t m_fullPictureMs = 0;
  // Shown but not yet painted whole.
  bool m_finishPending = false;
};

}  // namespace merovin
