#include "FrameRest.h"

#include <QEvent>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "Animation.h"

namespace merovin {

TFrameRest::TFrameRest(const std::vector<QWidget*>& dials, std::vector<const TAnimation*> resets,
                       std::function<void()> rests)
    : m_resets(std::move(resets)), m_rests(std::move(rests)) {
  for (QWidget* dial : dials)
    dial->installEventFilter(this);
}

void TFrameRest::Turned() {
  if (ResetRunning())
    m_resetTurned = true;
  // The reset's last tick may end each animation after the turn seen here.
  if (m_resetTurned)
    QMetaObject::invokeMethod(this, "RestIfTheResetEnded", Qt::QueuedConnection);
}

void TFrameRest::RestIfTheResetEnded() {
  if (!ResetRunning() && std::exchange(m_resetTurned, false))
    m_rests();
}

bool TFrameRest::eventFilter(QObject*, QEvent* event) {
  // Any button's release ends a drag, after the dial has taken it; during a reset the frame goes
  // on turning.
  if (event->type() == QEvent::MouseButtonRelease && !ResetRunning())
    QMetaObject::invokeMethod(this, "Rest", Qt::QueuedConnection);
  return false;
}

bool TFrameRest::ResetRunning() const {
  return std::ranges::any_of(m_resets, &TAnimation::Running);
}

}  // namespace merovin
