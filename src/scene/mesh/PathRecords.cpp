/*
 * Decodes a byte buffer into path records and replays such records as a 2D outline.
 * ReadPathRecords checks the count against the buffer's size before it decodes anything, then
 * passes the finished list to CheckOrder. OutlineFromPathRecords runs CheckOrder itself, because
 * its records need not have come from ReadPathRecords. Faults found on either path leave through
 * Reject as an exception, so a caller gets a complete result or none.
 */
#include "PathRecords.h"

#include <stdexcept>
#include <string>

namespace merovin {

namespace {

// Builds the word from its lowest byte up, so the result does not depend on the host's byte order:
// bytes 02 01 00 00 give 258. The four bytes at offset must lie within the span; the callers' size
// checks see to that.
std::uint32_t ReadWord(std::span<const std::byte> bytes, std::size_t offset) {
  std::uint32_t word = 0;
  for (int i = 0; i < 4; ++i) {
    word |= std::to_integer<std::uint32_t>(bytes[offset + i]) << (8 * i);
  }
  return word;
}

[[noreturn]] void Reject(const std::string& fault) {
  throw std::invalid_argument("malformed path record list: " + fault);
}

void CheckOrder(std::span<const TPathRecord> records) {
  bool moved = false;
  // Length of the current run of curve points. A run may hold several cubics: six in a row pass as
  // two, while four followed by a line are rejected with "found 1".
  int curvePoints = 0;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const std::string where = "record " + std::to_string(i + 1) + ": ";
    const bool curvePoint = records[i].Kind == TPathRecordKind::prCurvePoint;
    if (!curvePoint && curvePoints % 3 != 0) {
      Reject(where + "a cubic needs three curve points in a row, found " +
             std::to_string(curvePoints % 3));
    }
    if (records[i].Kind != TPathRecordKind::prMoveTo && !moved) {
      Reject(where + "segment before any move");
    }
    curvePoints = curvePoint ? curvePoints + 1 : 0;
    moved = true;
  }
  // A run that reaches the end of the list has no later record to trigger the check in the loop.
  if (curvePoints % 3 != 0) {
    Reject("the list ends with " + std::to_string(curvePoints % 3) +
           " curve points of an unfinished cubic");
  }
}

}  // namespace

std::vector<TPathRecord> ReadPathRecords(std::span<const std::byte> bytes) {
  if (bytes.size() < kPathCountBytes) {
    Reject(std::to_string(bytes.size()) + " bytes hold no record count");
  }
  const auto count = static_cast<std::int32_t>(ReadWord(bytes, 0));
  // Counts whole records only: 30 bytes give (30 - 4) / 12 = 2. The size check above keeps the
  // subtraction from wrapping.
  const std::size_t available = (bytes.size() - kPathCountBytes) / kPathRecordBytes;
  if (count < 0) {
    Reject("negative record count " + std::to_string(count));
  }
  // Holding the count to the bytes present also bounds the reserve below, so a huge count cannot
  // ask for huge memory.
  if (static_cast<std::size_t>(count) > available) {
    Reject("record " + std::to_string(available + 1) + " of " + std::to_string(count) +
           " is missing or truncated");
  }
  const std::size_t used = kPathCountBytes + kPathRecordBytes * count;
  // Only a surplus is possible here, so the difference cannot wrap: a count of 1 in 20 bytes
  // leaves 4 unread.
  if (bytes.size() != used) {
    Reject("count " + std::to_string(count) + " leaves " + std::to_string(bytes.size() - used) +
           " bytes unread");
  }

  std::vector<TPathRecord> records;
  records.reserve(count);
  for (std::int32_t i = 0; i < count; ++i) {
    const std::size_t offset = kPathCountBytes + kPathRecordBytes * i;
    const auto kind = static_cast<std::int32_t>(ReadWord(bytes, offset));
    // One range test is enough because the kinds run without gaps from 0 to prClose; a kind added
    // after prClose needs this bound moved.
    if (kind < 0 || kind > static_cast<std::int32_t>(TPathRecordKind::prClose)) {
      Reject("record " + std::to_string(i + 1) + ": unknown kind " + std::to_string(kind));
    }
    records.push_back({static_cast<TPathRecordKind>(kind),
                       std::bit_cast<float>(ReadWord(bytes, offset + 4)),
                       std::bit_cast<float>(ReadWord(bytes, offset + 8))});
  }
  CheckOrder(records);
  return records;
}

TOutline2D OutlineFromPathRecords(std::span<const TPathRecord> records) {
  CheckOrder(records);
  TOutline2D outline;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const TPathRecord& record = records[i];
    const TPoint2D point{record.X, record.Y};
    switch (record.Kind) {
      case TPathRecordKind::prMoveTo:
        outline.MoveTo(point);
        break;
      case TPathRecordKind::prLineTo:
        outline.LineTo(point);
        break;
      case TPathRecordKind::prCurvePoint:
        // CheckOrder has made sure that curve points come in threes, so i + 1 and i + 2 exist. The
        // loop's own step moves past the third.
        outline.CubicTo(point, {records[i + 1].X, records[i + 1].Y},
                        {records[i + 2].X, records[i + 2].Y});
        i += 2;
        break;
      case TPathRecordKind::prClose:
        outline.Close();
        break;
    }
  }
  return outline;
}

}  // namespace merovin
