/*
 * Checks the binary form of a path: a 32-bit record count, then 12 bytes per record for its kind,
 * x and y, all little-endian. ReadPathRecords turns bytes into records, WritePathRecords does the
 * reverse, and OutlineFromPathRecords builds contours from records, taking three curve points for
 * each cubic. The built-in arrow serves as the real sample, and the malformed lists pin the exact
 * message for each kind of fault.
 */
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "ArrowOutline.h"
#include "PathRecords.h"

namespace merovin {
namespace {

constexpr TPathRecordKind kMove = TPathRecordKind::prMoveTo;
constexpr TPathRecordKind kLine = TPathRecordKind::prLineTo;
constexpr TPathRecordKind kCurve = TPathRecordKind::prCurvePoint;
constexpr TPathRecordKind kClose = TPathRecordKind::prClose;

// Lays out each word lowest byte first by shifting, so the expected bytes don't depend on the byte
// order of the machine running the tests. For example, 0x3F800000 becomes 00 00 80 3F.
std::vector<std::byte> Bytes(std::initializer_list<std::uint32_t> words) {
  std::vector<std::byte> bytes;
  for (const std::uint32_t word : words) {
    for (int shift = 0; shift < 32; shift += 8) {
      bytes.push_back(static_cast<std::byte>((word >> shift) & 0xFF));
    }
  }
  return bytes;
}

TEST(PathRecordsTest, BuiltInArrowReadsToItsRecords) {
  const std::vector<TPathRecord> records = ReadPathRecords(ArrowPathBytes());
  ASSERT_EQ(records.size(), 91u);
  EXPECT_EQ(ArrowPathBytes().size(), 4u + 12u * 91u);
  int moves = 0, curvePoints = 0, closes = 0;
  for (const TPathRecord& record : records) {
    moves += record.Kind == kMove;
    curvePoints += record.Kind == kCurve;
    closes += record.Kind == kClose;
  }
  EXPECT_EQ(moves, 2);
  // Each cubic takes three records: two control points and its end. The 16 + 13 cubics give 87
  // records, which with 2 moves and 2 closes make up all 91, so the arrow has no line records.
  EXPECT_EQ(curvePoints, 3 * (16 + 13));
  EXPECT_EQ(closes, 2);
  EXPECT_EQ(records.front(), (TPathRecord{kMove, 88.9792f, 217.7342f}));
  EXPECT_EQ(records[1], (TPathRecord{kCurve, 49.7936f, 208.0484f}));
  EXPECT_EQ(records.back(), (TPathRecord{kClose, 122.7143f, 203.7193f}));

  const TOutline2D arrow = ArrowOutline();
  ASSERT_EQ(arrow.Contours().size(), 2u);
  EXPECT_EQ(arrow.Contours()[0].Segments.size(), 16u);
  EXPECT_EQ(arrow.Contours()[1].Segments.size(), 13u);
  EXPECT_TRUE(arrow.Contours()[0].Closed && arrow.Contours()[1].Closed);
}

TEST(PathRecordsTest, LittleEndianLayout) {
  // 1.0f is x3F800000, 2.5f is x40200000.
  const auto bytes = WritePathRecords(std::array{TPathRecord{kLine, 1.0f, 2.5f}});
  const std::vector<std::byte> expected = Bytes({1, 1, 0x3F800000, 0x40200000});
  // The four-iterator form of std::equal also compares the lengths, so missing or extra bytes fail
  // the test too.
  EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), expected.begin(), expected.end()));
}

TEST(PathRecordsTest, CloseRecordPointIsNotUsed) {
  const auto bytes =
      WritePathRecords(std::array{TPathRecord{kMove, 0, 0}, TPathRecord{kLine, 4, 0},
                                  TPathRecord{kLine, 4, 4}, TPathRecord{kClose, 99, 99}});
  const TOutline2D outline = OutlineFromPathRecords(ReadPathRecords(bytes));
  ASSERT_EQ(outline.Contours().size(), 1u);
  const TOutlineContour& contour = outline.Contours()[0];
  EXPECT_TRUE(contour.Closed);
  // Closing only sets the flag and adds no segment. Had the close record's point been used, {99,
  // 99} would show up as a third segment or as the last end.
  ASSERT_EQ(contour.Segments.size(), 2u);
  EXPECT_EQ(contour.Segments[1].End, (TPoint2D{4, 4}));
}

// One faulty byte list. Name becomes part of the test's name, so it must be unique and hold only
// letters, digits or underscores; Message is the error text after the common prefix.
struct TMalformedCase {
  const char* Name;
  std::vector<std::byte> Bytes;
  const char* Message;
};

void PrintTo(const TMalformedCase& malformed, std::ostream* out) {
  *out << malformed.Name;
}

class MalformedPathRecordsTest : public testing::TestWithParam<TMalformedCase> {};

TEST_P(MalformedPathRecordsTest, IsRejectedWithClearMessage) {
  try {
    // The call sits in a try block because the whole message is compared, not just the exception's
    // type. FAIL returns from the test if nothing is thrown, and an exception of another type
    // passes the handler and is reported by the test framework.
    ReadPathRecords(GetParam().Bytes);
    FAIL() << "accepted";
  } catch (const std::invalid_argument& error) {
    EXPECT_EQ(std::string(error.what()),
              std::string("malformed path record list: ") + GetParam().Message);
  }
}

constexpr std::uint32_t kOne = 0x3F800000;

// Two records take 4 + 2 * 12 = 28 bytes. Dropping 5 leaves 23, so record 2, which starts at byte
// 16, keeps its kind but only 3 of the 4 bytes of its x.
std::vector<std::byte> Truncated() {
  const std::vector<std::byte> whole = Bytes({2, 0, kOne, kOne, 1, kOne, kOne});
  return {whole.begin(), whole.end() - 5};
}

// Messages number records from 1. The two count faults use the same two records: a count of 3 runs
// out of data at record 3, while a count of 1 stops after 16 of the 28 bytes and leaves 12.
INSTANTIATE_TEST_SUITE_P(
    Faults, MalformedPathRecordsTest,
    testing::Values(
        TMalformedCase{"NoCount", std::vector<std::byte>(3), "3 bytes hold no record count"},
        TMalformedCase{"CountTooHigh", Bytes({3, 0, kOne, kOne, 1, kOne, kOne}),
                       "record 3 of 3 is missing or truncated"},
        TMalformedCase{"CountTooLow", Bytes({1, 0, kOne, kOne, 1, kOne, kOne}),
                       "count 1 leaves 12 bytes unread"},
        TMalformedCase{"NegativeCount", Bytes({0xFFFFFFFF}), "negative record count -1"},
        TMalformedCase{"TruncatedRecord", Truncated(), "record 2 of 2 is missing or truncated"},
        TMalformedCase{"UnknownKind", Bytes({2, 0, kOne, kOne, 4, kOne, kOne}),
                       "record 2: unknown kind 4"},
        TMalformedCase{"SegmentBeforeMove", Bytes({2, 1, kOne, kOne, 0, kOne, kOne}),
                       "record 1: segment before any move"},
        TMalformedCase{"CurvePointsBrokenOff",
                       Bytes({4, 0, kOne, kOne, 2, kOne, kOne, 2, kOne, kOne, 1, kOne, kOne}),
                       "record 4: a cubic needs three curve points in a row, found 2"},
        TMalformedCase{"UnfinishedCubicAtEnd", Bytes({2, 0, kOne, kOne, 2, kOne, kOne}),
                       "the list ends with 1 curve points of an unfinished cubic"}),
    [](const testing::TestParamInfo<TMalformedCase>& caseInfo) { return caseInfo.param.Name; });

TEST(PathRecordsTest, OutlineFromRecordsChecksTheirOrderToo) {
  // These records never pass through ReadPathRecords, so the throw shows that
  // OutlineFromPathRecords itself rejects a cubic with one of its three points.
  const std::vector<TPathRecord> records{{kMove, 0, 0}, {kCurve, 1, 1}};
  EXPECT_THROW(OutlineFromPathRecords(records), std::invalid_argument);
}

}  // namespace
}  // namespace merovin
