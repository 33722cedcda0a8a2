#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "Outline2D.h"

namespace merovin {

// A stored path: an int32 count, then that many records of an int32 kind, float32 x, float32 y,
// all little-endian. Three curve points in a row make one cubic: two controls, then the end point.
enum class TPathRecordKind : std::int32_t {
  prMoveTo = 0,
  prLineTo = 1,
  prCurvePoint = 2,
  prClose = 3
};

struct TPathRecord {
  TPathRecordKind Kind = TPathRecordKind::prMoveTo;
  float X = 0;
  float Y = 0;

  friend bool operator==(const TPathRecord&, const TPathRecord&) = default;
};

inline constexpr std::size_t kPathCountBytes = 4;
inline constexpr std::size_t kPathRecordBytes = 12;

template <std::size_t N>
constexpr std::array<std::byte, kPathCountBytes + kPathRecordBytes * N> WritePathRecords(
    const std::array<TPathRecord, N>& records) {
  std::array<std::byte, kPathCountBytes + kPathRecordBytes * N> bytes{};
  std::size_t offset = 0;
  const auto put = [&](std::uint32_t word) {
    for (int shift = 0; shift < 32; shift += 8) {
      bytes[offset++] = static_cast<std::byte>((word >> shift) & 0xFFu);
    }
  };
  put(static_cast<std::uint32_t>(N));
  for (const TPathRecord& record : records) {
    put(static_cast<std::uint32_t>(record.Kind));
    put(std::bit_cast<std::uint32_t>(record.X));
    put(std::bit_cast<std::uint32_t>(record.Y));
  }
  return bytes;
}

// Throws std::invalid_argument, naming the fault, for a count that does not match the bytes, a
// truncated record, an unknown kind, a segment or close before any move, or curve points that do
// not come in threes.
std::vector<TPathRecord> ReadPathRecords(std::span<const std::byte> bytes);

// A close record's point is not used. Throws as ReadPathRecords for records out of order.
TOutline2D OutlineFromPathRecords(std::span<const TPathRecord> records);

}  // namespace merovin
