/*
 * Gives the cone one surface, meshed from its current size and subdivisions, with its material.
 */
#include "Cone.h"

#include "ConeMesh.h"

namespace merovin {

std::vector<TSurface> TCone::BuildSurfaces() const {
  return {{BuildCone(Width(), Height(), Depth(), SubdivisionsAxes(), SubdivisionsCap(),
                     SubdivisionsHeight()),
           &Material()}};
}

}  // namespace merovin
