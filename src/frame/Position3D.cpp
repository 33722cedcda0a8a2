#include "Position3D.h"

namespace merovin {

TPosition3D::TPosition3D(const TPoint3D& initial) : m_current(initial) {}

void TPosition3D::SetComponent(TAxis axis, float v) {
  float& current = merovin::Component(m_current, axis);
  if (current == v)
    return;
  merovin::Component(m_previous, axis) = current;
  current = v;
  const TChangeEvent& specific = axis == TAxis::X   ? OnChangeX
                                 : axis == TAxis::Y ? OnChangeY
                                                    : OnChangeZ;
  if (specific) {
    specific();
  } else if (OnChange) {
    OnChange();
  }
}

void TPosition3D::SetPoint(const TPoint3D& p) {
  m_previous = m_current;
  m_current = p;
  if (OnChange)
    OnChange();
}

void TPosition3D::Assign(TAxis axis, float current, float previous) {
  merovin::Component(m_current, axis) = current;
  merovin::Component(m_previous, axis) = previous;
}

}  // namespace merovin
