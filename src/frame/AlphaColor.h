/*
 * Defines colours as one 32-bit number with alpha in the top byte, some named constants, and a
 * conversion to four floats with alpha last.
 */
#pragma once

#include <array>
#include <cstdint>

namespace merovin {

// xAARRGGBB
using TAlphaColor = std::uint32_t;

inline constexpr TAlphaColor claWhite = 0xFFFFFFFF;
inline constexpr TAlphaColor claBlue = 0xFF0000FF;
inline constexpr TAlphaColor claGreen = 0xFF008000;
inline constexpr TAlphaColor claRed = 0xFFFF0000;
inline constexpr TAlphaColor claNull = 0x00000000;
inline constexpr TAlphaColor claBlack = 0xFF000000;

// (r, g, b, a), each channel c / 255.
inline std::array<float, 4> ToFloats(TAlphaColor color) {
  // claGreen has a green byte of 128 and gives (0, 0.502, 0, 1).
  const auto channel = [color](int shift) {
    return static_cast<float>((color >> shift) & 0xFF) / 255.0f;
  };
  return {channel(16), channel(8), channel(0), channel(24)};
}

}  // namespace merovin
