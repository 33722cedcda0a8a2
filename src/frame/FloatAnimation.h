/*
 * Adapts the general animation to one float property of its parent: preparing a start binds the
 * property by name, and processing writes the value interpolated between start and stop.
 */
#pragma once

#include <optional>
#include <string>

#include "Animation.h"
#include "AnimationTarget.h"

namespace merovin {

// Moves a float property of its parent from StartValue to StopValue.
class TFloatAnimation : public TAnimation {
 public:
  TFloatAnimation(TAnimationTarget& parent, TAnimationClock& clock);

  const std::string& PropertyName() const { return m_propertyName; }
  void SetPropertyName(std::string name) { m_propertyName = std::move(name); }
  bool StartFromCurrent() const { return m_startFromCurrent; }
  void SetStartFromCurrent(bool v) { m_startFromCurrent = v; }
  float StartValue() const { return m_startValue; }
  void SetStartValue(float v) { m_startValue = v; }
  float StopValue() const { return m_stopValue; }
  void SetStopValue(float v) { m_stopValue = v; }

 protected:
  bool PrepareStart() override;
  void ProcessAnimation(float t) override;

 private:
  TAnimationTarget& m_parent;
  std::string m_propertyName;
  std::optional<TFloatProperty> m_target;
  // Set by the first PrepareStart even when the name is not found, so a name set later is never
  // looked up.
  bool m_bound = false;
  // When set, PrepareStart overwrites m_startValue with the bound property's current value.
  bool m_startFromCurrent = false;
  float m_startValue = 0;
  float m_stopValue = 0;
};

}  // namespace merovin
