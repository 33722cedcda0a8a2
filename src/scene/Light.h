#pragma once

#include "AlphaColor.h"
#include "Control3D.h"

namespace merovin {

enum class TLightType { ltDirectional, ltPoint, ltSpot };

// A light of the scene, never drawn. A directional light travels along its AbsoluteDirection; only
// directional lights light the scene, the others are kept for their settings alone.
class TLight : public TControl3D {
 public:
  TLightType LightType() const { return m_lightType; }
  void SetLightType(TLightType v) { SetProperty(m_lightType, v); }
  bool Enabled() const { return m_enabled; }
  void SetEnabled(bool v) { SetProperty(m_enabled, v); }
  TAlphaColor Diffuse() const { return m_diffuse; }
  void SetDiffuse(TAlphaColor v) { SetProperty(m_diffuse, v); }
  TAlphaColor Specular() const { return m_specular; }
  void SetSpecular(TAlphaColor v) { SetProperty(m_specular, v); }
  TAlphaColor Ambient() const { return m_ambient; }
  void SetAmbient(TAlphaColor v) { SetProperty(m_ambient, v); }
  // Neither shapes the image (only directional lights light the scene), so neither asks to redraw.
  float ConstantAttenuation() const { return m_constantAttenuation; }
  void SetConstantAttenuation(float v) { m_constantAttenuation = v; }
  float SpotCutOff() const { return m_spotCutOff; }
  void SetSpotCutOff(float v) { m_spotCutOff = v; }

  void Record(TSceneSnapshot& snapshot) const override;

 private:
  TLightType m_lightType = TLightType::ltPoint;
  bool m_enabled = true;
  TAlphaColor m_diffuse = claWhite;
  TAlphaColor m_specular = claWhite;
  TAlphaColor m_ambient = 0xFF202020;
  float m_constantAttenuation = 1;
  float m_spotCutOff = 180;
};

}  // namespace merovin
