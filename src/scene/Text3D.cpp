#include "Text3D.h"

#include "TextOutline.h"

namespace merovin {

void TText3D::SetText(QString text) {
  if (m_text == text)
    return;
  m_text = std::move(text);
  GeometryChanged();
}

void TText3D::SetFontSize(float v) {
  if (m_fontSize == v)
    return;
  m_fontSize = v;
  GeometryChanged();
}

TExtrudedMeshes TText3D::BuildMeshes() const {
  return BuildTextMeshes(m_text, {Width(), Height(), Depth()}, m_fontSize, Flatness(), Sides());
}

}  // namespace merovin
