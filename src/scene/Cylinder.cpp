#include "Cylinder.h"

#include "ConeMesh.h"
#include "CylinderMesh.h"

namespace merovin {

void TRoundShape3D::SetSubdivision(int& subdivision, int v) {
  if (subdivision == v)
    return;
  subdivision = v;
  GeometryChanged();
}

std::vector<TSurface> TCylinder::BuildSurfaces() const {
  return {{BuildCylinder(Width(), Height(), Depth(), SubdivisionsAxes(), SubdivisionsCap(),
                         SubdivisionsHeight()),
           &Material()}};
}

std::vector<TSurface> TCone::BuildSurfaces() const {
  return {{BuildCone(Width(), Height(), Depth(), SubdivisionsAxes(), SubdivisionsCap(),
                     SubdivisionsHeight()),
           &Material()}};
}

}  // namespace merovin
