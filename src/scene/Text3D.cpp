/*
 * Builds the text's meshes from the stored text and font size plus the shape's size, flatness and
 * sides.
 */
#include "Text3D.h"

#include "TextOutline.h"

namespace merovin {

TExtrudedMeshes TText3D::BuildMeshes() const {
  return BuildTextMeshes(m_text, {Width(), Height(), Depth()}, m_fontSize, Flatness(), Sides());
}

}  // namespace merovin
