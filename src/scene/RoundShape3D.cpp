/*
 * Stores a changed subdivision count and reports the geometry change; an equal value does neither.
 */
#include "RoundShape3D.h"

namespace merovin {

void TRoundShape3D::SetSubdivision(int& subdivision, int v) {
  if (subdivision == v)
    return;
  subdivision = v;
  GeometryChanged();
}

}  // namespace merovin
