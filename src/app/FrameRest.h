#pragma once

#include <QObject>
#include <functional>
#include <vector>

namespace merovin {

class TAnimation;

// Tells the moment the frame stops where the program knows it: a dial let go, or the reset's
// last step. The view need not wait for a pause in its requests then; other stops (a key's step)
// still show as one.
class TFrameRest : public QObject {
  Q_OBJECT

 public:
  // rests: called after the event that stopped the frame.
  TFrameRest(const std::vector<QWidget*>& dials, std::vector<const TAnimation*> resets,
             std::function<void()> rests);

  // After each turn of the frame.
  void Turned();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool ResetRunning() const;
  Q_INVOKABLE void Rest() { m_rests(); }
  Q_INVOKABLE void RestIfTheResetEnded();

  std::vector<const TAnimation*> m_resets;
  std::function<void()> m_rests;
  bool m_resetTurned = false;
};

}  // namespace merovin
