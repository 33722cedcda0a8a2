#pragma once

#include <cstddef>
#include <span>

#include "Outline2D.h"

namespace merovin {

inline constexpr std::size_t kArrowRecordCount = 91;

// The curved arrow shown about each axis, stored as path records (PathRecords.h) in path units:
// an outer contour and, inside it and running the other way, an inner one.
std::span<const std::byte> ArrowPathBytes();

TOutline2D ArrowOutline();

}  // namespace merovin
