/*
 * Holds the points of a curved arrow as a compile-time table and hands them out in two forms.
 * WritePathRecords serialises the table into a constant byte block, which ArrowPathBytes exposes
 * as a view. ArrowOutline goes the other way, parsing those same bytes with ReadPathRecords and
 * turning the records into a TOutline2D. Both forms come from the one table, so a changed point
 * reaches both.
 */
#include "ArrowOutline.h"

#include <array>

#include "PathRecords.h"

namespace merovin {

namespace {

// The table's length is fixed by kArrowRecordCount: 50 records in the first contour and 41 in the
// second make 91. One record too many fails to compile, while one too few would leave a
// value-initialised record at the end, so the constant has to change along with the table.
constexpr TPathRecordKind kMove = TPathRecordKind::prMoveTo;
// Curve points come in threes, two controls and then an end, so the 48 in the first contour make
// 16 cubics and the 39 in the second make 13. Adding or removing a single point would shift the
// role of those after it.
constexpr TPathRecordKind kCurve = TPathRecordKind::prCurvePoint;
// Each contour's last curve point already lies on its move point, so closing adds no visible edge.
constexpr TPathRecordKind kClose = TPathRecordKind::prClose;

// clang-format off
constexpr std::array<TPathRecord, kArrowRecordCount> kArrowRecords{{
    // Outer rim: from the tail along the left and top to the head, back along the inner rim.
    {kMove, 88.9792f, 217.7342f},
    {kCurve, 49.7936f, 208.0484f}, {kCurve, 15.0815f, 177.0508f}, {kCurve, 5.8605f, 137.108f},
    {kCurve, 5.0375f, 122.0849f}, {kCurve, 4.5108f, 106.8295f}, {kCurve, 6.2835f, 91.8652f},
    {kCurve, 18.5975f, 43.3404f}, {kCurve, 67.8939f, 8.6524f}, {kCurve, 117.427f, 10.1206f},
    {kCurve, 137.1737f, 9.3346f}, {kCurve, 157.3448f, 11.569f}, {kCurve, 175.2819f, 20.3633f},
    {kCurve, 200.8966f, 31.9643f}, {kCurve, 222.8017f, 52.8043f}, {kCurve, 233.2143f, 79.1852f},
    {kCurve, 238.2771f, 79.3031f}, {kCurve, 249.9826f, 77.6459f}, {kCurve, 245.9164f, 86.0057f},
    {kCurve, 239.5734f, 97.145f}, {kCurve, 232.439f, 108.1737f}, {kCurve, 223.7652f, 117.6101f},
    {kCurve, 213.7532f, 115.1879f}, {kCurve, 206.1764f, 104.2334f}, {kCurve, 197.605f, 98.0287f},
    {kCurve, 191.1332f, 92.4553f}, {kCurve, 174.8407f, 80.3172f}, {kCurve, 191.7143f, 78.0618f},
    {kCurve, 177.4048f, 59.6157f}, {kCurve, 154.9193f, 48.2099f}, {kCurve, 131.8367f, 45.6239f},
    {kCurve, 101.658f, 42.6081f}, {kCurve, 69.3098f, 54.3085f}, {kCurve, 51.4549f, 79.5646f},
    {kCurve, 34.9747f, 101.171f}, {kCurve, 36.2192f, 133.6994f}, {kCurve, 53.5911f, 154.3925f},
    {kCurve, 69.591f, 174.5223f}, {kCurve, 95.2724f, 185.1835f}, {kCurve, 120.6646f, 185.5492f},
    {kCurve, 129.4642f, 188.9799f}, {kCurve, 124.5384f, 201.1097f}, {kCurve, 125.7143f, 208.8184f},
    {kCurve, 125.2832f, 212.3996f}, {kCurve, 126.5745f, 217.7093f}, {kCurve, 125.0738f, 220.2171f},
    {kCurve, 113.0177f, 219.9576f}, {kCurve, 100.7304f, 221.0632f}, {kCurve, 88.9792f, 217.7342f},
    {kClose, 88.9792f, 217.7342f},
    // Inner rim, the other way round.
    {kMove, 122.7143f, 203.7193f},
    {kCurve, 122.7143f, 198.5527f}, {kCurve, 122.7143f, 193.386f}, {kCurve, 122.7143f, 188.2193f},
    {kCurve, 87.9739f, 189.4435f}, {kCurve, 50.7348f, 168.8145f}, {kCurve, 39.8854f, 134.541f},
    {kCurve, 29.7448f, 104.4751f}, {kCurve, 46.2457f, 70.5949f}, {kCurve, 73.1352f, 55.4916f},
    {kCurve, 111.1808f, 32.6404f}, {kCurve, 166.3574f, 39.9659f}, {kCurve, 193.6524f, 76.1059f},
    {kCurve, 202.8276f, 85.6003f}, {kCurve, 176.853f, 79.7477f}, {kCurve, 190.3311f, 87.716f},
    {kCurve, 201.143f, 97.0346f}, {kCurve, 211.7441f, 106.5935f}, {kCurve, 222.4245f, 116.0617f},
    {kCurve, 229.9016f, 105.156f}, {kCurve, 237.9453f, 94.6045f}, {kCurve, 244.7143f, 83.2401f},
    {kCurve, 240.9837f, 79.985f}, {kCurve, 233.1079f, 84.9137f}, {kCurve, 230.8271f, 80.4621f},
    {kCurve, 213.2923f, 37.6641f}, {kCurve, 166.7639f, 10.7743f}, {kCurve, 121.2206f, 11.8445f},
    {kCurve, 87.6658f, 11.8754f}, {kCurve, 53.926f, 25.5558f}, {kCurve, 31.6969f, 51.0544f},
    {kCurve, 5.5795f, 78.619f}, {kCurve, -1.4169f, 122.4178f}, {kCurve, 15.7267f, 156.462f},
    {kCurve, 34.7768f, 196.3021f}, {kCurve, 79.4556f, 219.5766f}, {kCurve, 122.7143f, 219.2193f},
    {kCurve, 122.7143f, 214.0527f}, {kCurve, 122.7143f, 208.886f}, {kCurve, 122.7143f, 203.7193f},
    {kClose, 122.7143f, 203.7193f},
}};
// clang-format on

constexpr auto kArrowBytes = WritePathRecords(kArrowRecords);

}  // namespace

// The view refers to a constant with static storage, so it stays valid for the whole run.
std::span<const std::byte> ArrowPathBytes() {
  return kArrowBytes;
}

// Parses the bytes anew on each call and returns the outline by value.
TOutline2D ArrowOutline() {
  return OutlineFromPathRecords(ReadPathRecords(ArrowPathBytes()));
}

}  // namespace merovin
