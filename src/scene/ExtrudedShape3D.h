#pragma once

#include <QString>

#include "ExtrudedOutline.h"
#include "Shape3D.h"

namespace merovin {

// A shape extruded from a 2D outline: front cap with Material, back cap with MaterialBack, walls
// with MaterialShaft, drawn in that order.
class TExtrudedShape3D : public TShape3D {
 public:
  TMaterial& Material() { return m_material; }
  TMaterial& MaterialBack() { return m_materialBack; }
  TMaterial& MaterialShaft() { return m_materialShaft; }
  TExtrudedSides Sides() const { return m_sides; }
  void SetSides(TExtrudedSides v);
  float Flatness() const { return m_flatness; }
  void SetFlatness(float v);

 protected:
  explicit TExtrudedShape3D(float flatness) : m_flatness(flatness) {}
  virtual TExtrudedMeshes BuildMeshes() const = 0;

 private:
  std::vector<TSurface> BuildSurfaces() const final;

  TMaterial m_material;
  TMaterial m_materialBack;
  TMaterial m_materialShaft;
  TExtrudedSides m_sides = kAllExtrudedSides;
  float m_flatness;
};

// An extruded 2D path, stretched onto its Width x Height box.
class TPath3D : public TExtrudedShape3D {
 public:
  TPath3D() : TExtrudedShape3D(2) {}

  const TOutline2D& Path() const { return m_path; }
  void SetPath(TOutline2D path);

 protected:
  TExtrudedMeshes BuildMeshes() const override;

 private:
  TOutline2D m_path;
};

// Extruded text in the system's UI family, centred in its Width x Height box; reads toward local +X
// with its top toward local -Y.
class TText3D : public TExtrudedShape3D {
 public:
  static constexpr float kDefaultFontSize = 11;

  TText3D() : TExtrudedShape3D(1) {}

  const QString& Text() const { return m_text; }
  void SetText(QString text);
  float FontSize() const { return m_fontSize; }
  void SetFontSize(float v);

 protected:
  TExtrudedMeshes BuildMeshes() const override;

 private:
  QString m_text;
  float m_fontSize = kDefaultFontSize;
};

}  // namespace merovin
