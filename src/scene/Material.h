#pragma once

#include <functional>
#include <utility>

#include "AlphaColor.h"

namespace merovin {

// How a surface takes the light. Like TPosition3D it tells its owner of each change through the
// OnChange it was made with; setting a value it already has does nothing. A copy takes the
// settings, never the OnChange; assigning another material's settings reports once, when any of
// them differs.
class TMaterial {
 public:
  using TChangeEvent = std::function<void()>;

  // A material of no shape tells nobody.
  TMaterial() = default;
  // The owner's OnChange is given here, once: nobody can replace it and cut the owner off.
  explicit TMaterial(TChangeEvent onChange) : m_onChange(std::move(onChange)) {}
  TMaterial(const TMaterial& other) : m_settings(other.m_settings) {}
  TMaterial& operator=(const TMaterial& other) {
    if (m_settings != other.m_settings) {
      m_settings = other.m_settings;
      Changed();
    }
    return *this;
  }

  TAlphaColor Diffuse() const { return m_settings.Diffuse; }
  void SetDiffuse(TAlphaColor v) { Set(&TSettings::Diffuse, v); }
  TAlphaColor Ambient() const { return m_settings.Ambient; }
  void SetAmbient(TAlphaColor v) { Set(&TSettings::Ambient, v); }
  TAlphaColor Specular() const { return m_settings.Specular; }
  void SetSpecular(TAlphaColor v) { Set(&TSettings::Specular, v); }
  TAlphaColor Emissive() const { return m_settings.Emissive; }
  void SetEmissive(TAlphaColor v) { Set(&TSettings::Emissive, v); }
  // Clamped to 0 .. 128 when drawn.
  int Shininess() const { return m_settings.Shininess; }
  void SetShininess(int v) { Set(&TSettings::Shininess, v); }
  bool Lighting() const { return m_settings.Lighting; }
  void SetLighting(bool v) { Set(&TSettings::Lighting, v); }

 private:
  struct TSettings {
    TAlphaColor Diffuse = 0xFFFFFFFF;
    TAlphaColor Ambient = 0xFF202020;
    TAlphaColor Specular = 0xFF606060;
    TAlphaColor Emissive = claNull;
    int Shininess = 30;
    bool Lighting = true;

    friend bool operator==(const TSettings&, const TSettings&) = default;
  };

  template <class T>
  void Set(T TSettings::*field, T v) {
    if (m_settings.*field == v)
      return;
    m_settings.*field = v;
    Changed();
  }
  void Changed() {
    if (m_onChange)
      m_onChange();
  }

  TSettings m_settings;
  const TChangeEvent m_onChange;
};

}  // namespace merovin
