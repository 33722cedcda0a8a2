#pragma once

#include "Control3D.h"

namespace merovin {

// Draws nothing; only carries its children.
class TDummy : public TControl3D {
 public:
  TDummy() { SetHitTest(false); }
};

}  // namespace merovin
