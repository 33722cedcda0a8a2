#pragma once

#include "AlphaColor.h"

namespace merovin {

// How a surface takes the light; every value not set keeps its default.
struct TMaterial {
  TAlphaColor Diffuse = 0xFFFFFFFF;
  TAlphaColor Ambient = 0xFF202020;
  TAlphaColor Specular = 0xFF606060;
  TAlphaColor Emissive = claNull;
  int Shininess = 30;  // clamped to 0 .. 128 when drawn
  bool Lighting = true;
};

}  // namespace merovin
