/*
 * Gives the cylinder one surface, meshed from its current size and subdivisions, with its
 * material.
 */
#include "Cylinder.h"

#include "CylinderMesh.h"

namespace merovin {

std::vector<TSurface> TCylinder::BuildSurfaces() const {
  return {{BuildCylinder(Width(), Height(), Depth(), SubdivisionsAxes(), SubdivisionsCap(),
                         SubdivisionsHeight()),
           &Material()}};
}

}  // namespace merovin
