#pragma once

#include "ExtrudedShape3D.h"

namespace merovin {

// An extruded 2D path, stretched onto its Width x Height box.
class TPath3D : public TExtrudedShape3D {
 public:
  TPath3D() : TExtrudedShape3D(2) {}

  const TOutline2D& Path() const { return m_path; }
  void SetPath(TOutline2D path) { SetProperty(m_path, std::move(path), TAffects::Geometry); }

 protected:
  TExtrudedMeshes BuildMeshes() const override;

 private:
  TOutline2D m_path;
};

}  // namespace merovin
