#pragma once

#include <QString>
#include <QTimer>
#include <functional>

#include "Announcer.h"

namespace merovin {

// Tells a screen reader where the frame stands once its turning pauses: once per pause, however
// many steps came before, and only after a pause, so that each step's own number is heard whole
// first. After a reset the words follow "Default Position"; after a turn, "Axis frame".
class TTurnAnnouncer {
 public:
  static constexpr int kPauseMs = 500;

  // words: the frame's words as they stand when the pause ends.
  TTurnAnnouncer(QObject& owner, std::function<QString()> words);

  void Turned();
  // Heard even where the frame was already at its start.
  void ResetStarted();

 private:
  void Announce();

  TAnnouncer m_announcer;
  QTimer m_pause;
  std::function<QString()> m_words;
  bool m_reset = false;
};

}  // namespace merovin
