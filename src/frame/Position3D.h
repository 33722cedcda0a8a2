#pragma once

#include <functional>

#include "Math3D.h"

namespace merovin {

class TControl3D;

// A triple of floats that reports changes to its owner. Each component also keeps its previous
// value: the value it had before the last change.
class TPosition3D {
 public:
  using TChangeEvent = std::function<void()>;

  // What the owner is told of a change.
  struct TEvents {
    TChangeEvent OnChange{};
    TChangeEvent OnChangeX{};
    TChangeEvent OnChangeY{};
    TChangeEvent OnChangeZ{};
  };

  // Opens the writes that report nothing to the node that owns the triple, and to nobody else.
  class TOwnerKey {
    friend class TControl3D;
    TOwnerKey() = default;
  };

  // The owner's events are given here, once: nobody can replace them and cut the owner off.
  TPosition3D(const TPoint3D& initial, TEvents events);
  // A copy would carry the owner's events off; an assignment would change the triple unreported.
  TPosition3D(const TPosition3D&) = delete;
  TPosition3D& operator=(const TPosition3D&) = delete;

  float X() const { return m_current.X; }
  float Y() const { return m_current.Y; }
  float Z() const { return m_current.Z; }
  float Component(TAxis axis) const { return merovin::Component(m_current, axis); }
  TPoint3D Point() const { return m_current; }
  TPoint3D Previous() const { return m_previous; }
  float PreviousComponent(TAxis axis) const { return merovin::Component(m_previous, axis); }

  // One component: nothing when v equals it exactly; else OnChangeX/Y/Z, or OnChange when
  // unassigned.
  void SetX(float v) { SetComponent(TAxis::X, v); }
  void SetY(float v) { SetComponent(TAxis::Y, v); }
  void SetZ(float v) { SetComponent(TAxis::Z, v); }
  void SetComponent(TAxis axis, float v);

  // The whole triple; reports through OnChange only.
  void SetPoint(const TPoint3D& p);

  // For the owner alone: store values without reporting.
  void Assign(TOwnerKey, TAxis axis, float current, float previous);
  void ClearPrevious(TOwnerKey) { m_previous = {}; }

 private:
  TPoint3D m_current;
  TPoint3D m_previous;
  const TEvents m_events;
};

}  // namespace merovin
