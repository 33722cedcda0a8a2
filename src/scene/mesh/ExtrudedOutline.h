#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>

#include "FlatOutline.h"
#include "Mesh3D.h"
#include "Outline2D.h"

namespace merovin {

enum class TExtrudedSide { esFront, esBack, esShaft };

class TExtrudedSides {
 public:
  constexpr TExtrudedSides() = default;
  constexpr TExtrudedSides(std::initializer_list<TExtrudedSide> sides) {
    for (const TExtrudedSide side : sides) {
      m_bits |= Bit(side);
    }
  }

  constexpr bool Contains(TExtrudedSide side) const { return (m_bits & Bit(side)) != 0; }

  friend constexpr bool operator==(TExtrudedSides, TExtrudedSides) = default;

 private:
  static constexpr std::uint8_t Bit(TExtrudedSide side) {
    return static_cast<std::uint8_t>(1u << static_cast<unsigned>(side));
  }

  std::uint8_t m_bits = 0;
};

inline constexpr TExtrudedSides kAllExtrudedSides{TExtrudedSide::esFront, TExtrudedSide::esBack,
                                                  TExtrudedSide::esShaft};

// Front is drawn with Material, Back with MaterialBack, Shaft with MaterialShaft; a side left out
// of the set stays empty.
struct TExtrudedMeshes {
  TMesh3D Front;
  TMesh3D Back;
  TMesh3D Shaft;
};

struct TOutlineBox {
  float Width = 0;
  float Height = 0;
  float Depth = 0;
};

// Places a flattened outline point in the box [0, Width] x [0, Height]; y stays downward.
using TBoxMapping = std::function<TPoint2D(const TPoint2D&)>;

// Stretches the bounds of the flattened points onto the whole box, extents floored.
TBoxMapping StretchMapping(const TFlatOutline& flat, float width, float height);

TBoxMapping ScaleMapping(float factor);

// Maps the outline into the box, moves the box centre to the origin (outline y becomes +Y) and
// extrudes it: the even-odd fill as a front cap at z = -Depth/2 facing -Z and a back cap at
// +Depth/2 facing +Z, and walls along every contour, facing left of its travel with y downward,
// with smooth normals. Repeated points make no wall. Throws std::runtime_error where the caps
// cannot be tessellated.
TExtrudedMeshes ExtrudeOutline(const TFlatOutline& flat, const TBoxMapping& toBox,
                               const TOutlineBox& box, TExtrudedSides sides);

// A TPath3D outline, stretched onto its box.
TExtrudedMeshes BuildPathMeshes(const TOutline2D& outline, const TOutlineBox& box, float flatness,
                                TExtrudedSides sides);

}  // namespace merovin
