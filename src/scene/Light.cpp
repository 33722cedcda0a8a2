/*
 * Records an enabled directional light with its direction brought to unit length; other lights
 * leave the snapshot untouched.
 */
#include "Light.h"

#include "SceneSnapshot.h"

namespace merovin {

void TLight::Record(TSceneSnapshot& snapshot) const {
  if (!m_enabled || m_lightType != TLightType::ltDirectional)
    return;
  const TPoint3D direction = AbsoluteDirection();
  snapshot.Lights.push_back(
      {direction * (1 / Length(direction)), m_diffuse, m_specular, m_ambient});
}

}  // namespace merovin
