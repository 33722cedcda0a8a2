#pragma once

#include <QObject>
#include <functional>
#include <vector>

namespace merovin {

class TArcDial;
class TFloatAnimation;

// Tells the moment the frame stops where the program knows it: a dial let go, or the reset's
// last turn. The view need not wait for a pause in its requests then; other stops (a key's step)
// still show as one.
class TFrameRest : public QObject {
  Q_OBJECT

 public:
  // A dial and the animation that takes it back.
  struct TDialReset {
    TArcDial* Dial;
    const TFloatAnimation* Reset;
  };

  // rests: called as the reset turns the frame for the last time, and after the event that lets
  // a dial go.
  TFrameRest(std::vector<TDialReset> dials, std::function<void()> rests);

  // After each turn of the frame.
  void Turned();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool ResetRunning() const;
  bool ResetTurning() const;
  // Emitted as a dial is let go; the rest follows once the dial has taken the event.
  Q_SIGNAL void LetGo();
  void Rest() { m_rests(); }

  std::vector<TDialReset> m_dials;
  std::function<void()> m_rests;
};

}  // namespace merovin
