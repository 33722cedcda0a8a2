#pragma once

#include "CylinderMesh.h"
#include "RoundShape3D.h"

namespace merovin {

// A closed tube along local Y from -Height/2 to +Height/2.
class TCylinder : public TRoundShape3D {
 public:
  TCylinder() : TRoundShape3D(BuildCylinder, 12, 1, 1) {}
};

}  // namespace merovin
