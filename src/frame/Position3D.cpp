/*
 * Stores one component or a whole triple, keeps the value it replaces, and then calls the owner's
 * event.
 */
#include "Position3D.h"

#include <utility>

namespace merovin {

TPosition3D::TPosition3D(const TPoint3D& initial, TEvents events)
    : m_current(initial), m_events(std::move(events)) {}

void TPosition3D::SetComponent(TAxis axis, float v) {
  float& current = merovin::Component(m_current, axis);
  if (current == v)
    return;
  // Stored before the event runs, because the owner's handler may take the difference between
  // current and previous.
  merovin::Component(m_previous, axis) = current;
  current = v;
  const TChangeEvent& specific = axis == TAxis::X   ? m_events.OnChangeX
                                 : axis == TAxis::Y ? m_events.OnChangeY
                                                    : m_events.OnChangeZ;
  if (specific) {
    specific();
  } else if (m_events.OnChange) {
    m_events.OnChange();
  }
}

void TPosition3D::SetPoint(const TPoint3D& p) {
  // Unlike SetComponent, nothing is compared first, so setting an equal point still reports.
  m_previous = m_current;
  m_current = p;
  if (m_events.OnChange)
    m_events.OnChange();
}

void TPosition3D::Assign(TOwnerKey, TAxis axis, float current, float previous) {
  merovin::Component(m_current, axis) = current;
  merovin::Component(m_previous, axis) = previous;
}

}  // namespace merovin
