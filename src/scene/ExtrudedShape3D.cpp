#include "ExtrudedShape3D.h"

#include "TextOutline.h"

namespace merovin {

void TExtrudedShape3D::SetSides(TExtrudedSides v) {
  m_sides = v;
  GeometryChanged();
}

void TExtrudedShape3D::SetFlatness(float v) {
  if (m_flatness == v)
    return;
  m_flatness = v;
  GeometryChanged();
}

std::vector<TSurface> TExtrudedShape3D::BuildSurfaces() const {
  TExtrudedMeshes meshes = BuildMeshes();
  return {{std::move(meshes.Front), &m_material},
          {std::move(meshes.Back), &m_materialBack},
          {std::move(meshes.Shaft), &m_materialShaft}};
}

void TPath3D::SetPath(TOutline2D path) {
  m_path = std::move(path);
  GeometryChanged();
}

TExtrudedMeshes TPath3D::BuildMeshes() const {
  return BuildPathMeshes(m_path, {Width(), Height(), Depth()}, Flatness(), Sides());
}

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
