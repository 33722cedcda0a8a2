#include "FrameRest.h"

#include <QEvent>
#include <algorithm>
#include <utility>

#include "ArcDial.h"
#include "FloatAnimation.h"

namespace merovin {

TFrameRest::TFrameRest(std::vector<TDialReset> dials, std::function<void()> rests)
    : m_dials(std::move(dials)), m_rests(std::move(rests)) {
  for (const TDialReset& dial : m_dials)
    dial.Dial->installEventFilter(this);
  connect(this, &TFrameRest::LetGo, this, &TFrameRest::Rest, Qt::QueuedConnection);
}

void TFrameRest::Turned() {
  // At once, so that the picture of the last turn is ordered in full.
  if (ResetRunning() && !ResetTurning())
    m_rests();
}

bool TFrameRest::eventFilter(QObject*, QEvent* event) {
  // Any button's release ends a drag, after the dial has taken it; during a reset the frame goes
  // on turning.
  if (event->type() == QEvent::MouseButtonRelease && !ResetTurning())
    emit LetGo();
  return false;
}

bool TFrameRest::ResetRunning() const {
  return std::ranges::any_of(m_dials, [](const TDialReset& d) { return d.Reset->Running(); });
}

bool TFrameRest::ResetTurning() const {
  // A reset only takes a dial toward its stop value, so a dial there turns no more, though its
  // animation may run a few ticks longer.
  return std::ranges::any_of(m_dials, [](const TDialReset& d) {
    return d.Reset->Running() && d.Dial->Value() != d.Reset->StopValue();
  });
}

}  // namespace merovin
