#include "Light.h"

namespace merovin {

void TLight::SetEnabled(bool v) {
  if (m_enabled == v)
    return;
  m_enabled = v;
  Repaint();
}

}  // namespace merovin
