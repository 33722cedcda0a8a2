#pragma once

#include "AnimationTarget.h"
#include "Object.h"

namespace merovin {

// v rounded to the nearest multiple of frequency (halves to the even multiple), as a 32-bit float;
// v itself when frequency is 0.
float RoundToFrequency(float v, float frequency);

// The value of a dial in degrees and its change event, without any drawing or input.
class TDialValue : public TObject, public TAnimationTarget {
 public:
  float Value() const { return m_value; }
  // Rounds to a multiple of Frequency; on a change, ValueChanged and then OnChange (unless pressed
  // while not tracking).
  void SetValue(float v);

  float Frequency() const { return m_frequency; }
  void SetFrequency(float v) { m_frequency = v; }
  bool Tracking() const { return m_tracking; }
  void SetTracking(bool v) { m_tracking = v; }
  bool Pressed() const { return m_pressed; }
  void SetPressed(bool v) { m_pressed = v; }

  TNotifyEvent OnChange;

  std::optional<TFloatProperty> FindFloatProperty(std::string_view name) override;
  bool IsShown() const override { return true; }

 protected:
  // The value changed: a dial turns its indicator here.
  virtual void ValueChanged() {}
  void RaiseChange();

 private:
  float m_value = 0;
  float m_frequency = 0;
  bool m_tracking = true;
  bool m_pressed = false;
};

}  // namespace merovin
