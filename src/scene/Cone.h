#pragma once

#include "ConeMesh.h"
#include "RoundShape3D.h"

namespace merovin {

// A cone with its apex at (0, -Height/2, 0) and its base facing +Y at +Height/2.
class TCone : public TRoundShape3D {
 public:
  TCone() : TRoundShape3D(BuildCone, 12, 1, 1) {}
};

}  // namespace merovin
