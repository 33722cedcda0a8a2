#include "TurnAnnouncer.h"

#include <QCoreApplication>
#include <utility>

namespace merovin {

TTurnAnnouncer::TTurnAnnouncer(QObject& owner, std::function<QString()> words)
    : m_announcer(owner), m_words(std::move(words)) {
  m_pause.setSingleShot(true);
  m_pause.setInterval(kPauseMs);
  QObject::connect(&m_pause, &QTimer::timeout, &m_announcer, [this] { Announce(); });
}

void TTurnAnnouncer::Turned() {
  m_pause.start();
}

void TTurnAnnouncer::ResetStarted() {
  m_reset = true;
  m_pause.start();
}

void TTurnAnnouncer::Announce() {
  // The names of the button and of the view, as the screen reader heard them.
  m_announcer.Announce(m_reset ? QCoreApplication::translate("MainForm", "Default Position")
                               : QCoreApplication::translate("AxisFrame", "Axis frame"),
                       m_words());
  m_reset = false;
}

}  // namespace merovin
