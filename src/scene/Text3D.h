#pragma once

#include <QString>

#include "ExtrudedShape3D.h"

namespace merovin {

// Extruded text in the application font's family, centred in its Width x Height box; reads toward
// local +X with its top toward local -Y.
class TText3D : public TExtrudedShape3D {
 public:
  static constexpr float kDefaultFontSize = 11;

  TText3D() : TExtrudedShape3D(1) {}

  const QString& Text() const { return m_text; }
  void SetText(QString text) { SetProperty(m_text, std::move(text), TAffects::Geometry); }
  float FontSize() const { return m_fontSize; }
  void SetFontSize(float v) { SetProperty(m_fontSize, v, TAffects::Geometry); }

 protected:
  TExtrudedMeshes BuildMeshes() const override;

 private:
  QString m_text;
  float m_fontSize = kDefaultFontSize;
};

}  // namespace merovin
