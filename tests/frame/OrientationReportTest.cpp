/*
 * Turns a TControl3D as a user's dials would, passes its angles and quaternion to
 * OrientationReport, and parses numbers back out of the text to compare them with the node. Turn
 * builds the orientation; NumbersAfter and MatrixRows find their place by the report's default
 * labels, so rewording a label breaks the tests that search for it. Split serves the phrase test,
 * which sets the default text beside one made from custom phrases, line by line. The locale test
 * changes the process-wide locale and must put it back before it ends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

#include "Control3D.h"
#include "OrientationReport.h"

namespace merovin {
namespace {

// A dial turn as a drag gives it: steps of 10 about the frame's own current axis.
struct TTurn {
  TAxis axis;
  int degrees;
};

void Turn(TControl3D& frame, const std::vector<TTurn>& turns) {
  for (const TTurn& turn : turns) {
    const int step = turn.degrees < 0 ? -10 : 10;
    // The loop ends on equality alone, so degrees must be a multiple of 10, of either sign; 25
    // would be stepped over. Zero makes no step.
    for (int done = 0; done != turn.degrees; done += step) {
      const float value = WrapAngle(frame.RotationAngle().Component(turn.axis) + float(step));
      // A reading above 180 is stored as its negative equivalent: a turn of 200 sets 180, then
      // -170, and ends with the dial at -160.
      frame.RotationAngle().SetComponent(turn.axis, value > 180 ? value - 360 : value);
    }
  }
}

// The numbers of the line that starts with `label`, read back in the C locale.
std::vector<double> NumbersAfter(const std::string& text, const std::string& label) {
  const auto start = text.find(label);
  EXPECT_NE(start, std::string::npos) << label << " in\n" << text;
  std::istringstream line(text.substr(start + label.size(), text.find('\n', start) - start));
  // A new stream takes the global locale, so the classic one is set to keep the point as the
  // decimal sign.
  line.imbue(std::locale::classic());
  std::vector<double> numbers;
  std::string word;
  while (line >> word) {
    // Skips leading punctuation, so "(0.5," parses as 0.5 and extraction stops at the comma; words
    // without a digit or minus are passed over.
    const auto first = word.find_first_of("-0123456789");
    if (first == std::string::npos)
      continue;
    std::istringstream number(word.substr(first));
    number.imbue(std::locale::classic());
    double value = 0;
    if (number >> value)
      numbers.push_back(value);
  }
  return numbers;
}

// Reads nine numbers row by row, so row r, column c lands at r * 3 + c. Entries that cannot be
// read stay 0.
std::vector<double> MatrixRows(const std::string& text) {
  const std::string label = "+Z point:\n";
  const auto start = text.find(label);
  EXPECT_NE(start, std::string::npos) << text;
  std::istringstream rows(text.substr(start + label.size()));
  rows.imbue(std::locale::classic());
  std::vector<double> entries(9);
  for (double& entry : entries)
    rows >> entry;
  return entries;
}

struct ReportCase {
  const char* name;
  std::vector<TTurn> turns;
  TPoint3D axis;  // of the whole turn, unit
  double angleDeg;
};

// The expected angle lies between 0 and 180, so 200 about +X appears as 160 about -X. X 90 then Y
// 90 gives the quaternion (0.5, 0.5, 0.5, 0.5): twice the arccosine of 0.5 is 120 degrees, about
// {1, 1, 1}.
const ReportCase kCases[] = {
    {"no turn", {}, {1, 0, 0}, 0},
    {"X 90", {{TAxis::X, 90}}, {1, 0, 0}, 90},
    {"Z -30", {{TAxis::Z, -30}}, {0, 0, -1}, 30},
    {"Y 180", {{TAxis::Y, 180}}, {0, 1, 0}, 180},
    // About the frame's own axes: X first, then Y about the turned Y.
    {"X 90 then Y 90", {{TAxis::X, 90}, {TAxis::Y, 90}}, {1, 1, 1}, 120},
    {"Y 90 then X 90", {{TAxis::Y, 90}, {TAxis::X, 90}}, {1, 1, -1}, 120},
    {"X past 180", {{TAxis::X, 200}}, {-1, 0, 0}, 160},
};

TEST(OrientationReport, GivesTheModelsNumbersForEachTurnSequence) {
  for (const ReportCase& c : kCases) {
    SCOPED_TRACE(c.name);
    TControl3D frame;
    Turn(frame, c.turns);
    const TQuaternion3D q = frame.Quaternion();
    const std::string text = OrientationReport(frame.RotationAngle().Point(), q);

    const auto dials = NumbersAfter(text, "Dials (degrees):");
    ASSERT_EQ(dials.size(), 3u);
    for (int axis = 0; axis < 3; ++axis)
      EXPECT_EQ(dials[axis], Component(frame.RotationAngle().Point(), TAxis(axis)));

    // As held: each float written so that it reads back the same.
    const auto held = NumbersAfter(text, "(x, y, z, w):");
    ASSERT_EQ(held.size(), 4u);
    EXPECT_EQ(float(held[0]), q.ImagPart.X);
    EXPECT_EQ(float(held[1]), q.ImagPart.Y);
    EXPECT_EQ(float(held[2]), q.ImagPart.Z);
    EXPECT_EQ(float(held[3]), q.RealPart);

    // Column j is where axis j of the frame points.
    const auto matrix = MatrixRows(text);
    for (int axis = 0; axis < 3; ++axis) {
      // The node's matrix holds the image of each axis as a row while the report prints it as a
      // column, hence the transposed indices.
      const TPoint3D pointsTo = frame.LocalMatrix().Row(axis);
      EXPECT_NEAR(matrix[0 * 3 + axis], pointsTo.X, 1e-6) << "axis " << axis;
      EXPECT_NEAR(matrix[1 * 3 + axis], pointsTo.Y, 1e-6) << "axis " << axis;
      EXPECT_NEAR(matrix[2 * 3 + axis], pointsTo.Z, 1e-6) << "axis " << axis;
    }

    const auto axisAngle = NumbersAfter(text, "Axis and angle:");
    ASSERT_EQ(axisAngle.size(), 4u);
    // The table may give an axis of any nonzero length: {1, 1, 1} is divided by its length, so
    // about 0.577 is expected in each place.
    const double norm = Length(c.axis);
    EXPECT_NEAR(axisAngle[0], c.axis.X / norm, 1e-5);
    EXPECT_NEAR(axisAngle[1], c.axis.Y / norm, 1e-5);
    EXPECT_NEAR(axisAngle[2], c.axis.Z / norm, 1e-5);
    EXPECT_NEAR(axisAngle[3], c.angleDeg, 1e-4);
  }
}

TEST(OrientationReport, TheSameDialsInAnotherOrderGiveAnotherMatrix) {
  TControl3D xy, yx;
  Turn(xy, {{TAxis::X, 90}, {TAxis::Y, 90}});
  Turn(yx, {{TAxis::Y, 90}, {TAxis::X, 90}});
  const std::string xyText = OrientationReport(xy.RotationAngle().Point(), xy.Quaternion());
  const std::string yxText = OrientationReport(yx.RotationAngle().Point(), yx.Quaternion());
  EXPECT_EQ(NumbersAfter(xyText, "Dials (degrees):"), NumbersAfter(yxText, "Dials (degrees):"));
  EXPECT_NE(MatrixRows(xyText), MatrixRows(yxText));
  EXPECT_NE(xyText.find("order"), std::string::npos) << "the text says that the order matters";
}

// A locale with a decimal comma, as a German desktop gives the streams.
struct TCommaDecimals : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
};

TEST(OrientationReport, WritesNumbersAsTheCLocaleDoesWhateverTheProcesssLocale) {
  // The new locale owns the facet and deletes it, so there is no delete here. The previous global
  // locale is kept, and restored before the checks, so that a failing one cannot leave the comma
  // behind for later tests.
  const std::locale saved =
      std::locale::global(std::locale(std::locale::classic(), new TCommaDecimals));
  TControl3D frame;
  Turn(frame, {{TAxis::X, 30}});
  const std::string text = OrientationReport(frame.RotationAngle().Point(), frame.Quaternion());
  std::locale::global(saved);
  EXPECT_EQ(text.find(','), text.find(", ")) << text;  // every comma separates, none is a decimal
  EXPECT_NE(text.find("0.866025"), std::string::npos) << text;  // cos 30 degrees, with a point
  EXPECT_EQ(text.find("-0.000000"), std::string::npos) << "no negative zero\n" << text;
}

// Keeps empty parts and returns at least one, so "a\n" split at the line break gives "a" and "".
// The separator must not be empty, or start would never advance.
std::vector<std::string> Split(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end - start));
    if (end == std::string::npos)
      return parts;
    start = end + separator.size();
  }
}

TEST(OrientationReport, SaysItsNumbersInThePlacesOfTheGivenPhrases) {
  // Another language's phrases, with the places in an order of their own.
  const TReportPhrases phrases{.Title = "T",
                               .Dials = "D Z=%3 X=%1 Y=%2",
                               .Order = "O",
                               .Quaternion = "Q %4 | %1 %2 %3",
                               .Matrix = "M",
                               .AxisAndAngle = "A %4 about %1 %2 %3"};
  TControl3D frame;
  Turn(frame, {{TAxis::X, 30}, {TAxis::Z, -40}});
  const TPoint3D dials = frame.RotationAngle().Point();
  const auto english = Split(OrientationReport(dials, frame.Quaternion()), "\n");
  const auto given = Split(OrientationReport(dials, frame.Quaternion(), phrases), "\n");
  // Equal line counts allow comparison by index: 3 is the quaternion, 5 to 7 are the matrix rows
  // and 8 is the axis and angle.
  ASSERT_EQ(given.size(), english.size());
  EXPECT_EQ(given[0], "T");
  EXPECT_EQ(given[1], "D Z=-40 X=30 Y=0");
  EXPECT_EQ(given[2], "O");
  // Cutting after "): " leaves out the label's own "(x, y, z, w)", whose commas would otherwise
  // add parts. The numbers stay strings, so their formatting must match too.
  const auto q = Split(english[3].substr(english[3].find("): ") + 3), ", ");
  ASSERT_EQ(q.size(), 4u) << english[3];
  EXPECT_EQ(given[3], "Q " + q[3] + " | " + q[0] + " " + q[1] + " " + q[2]);
  EXPECT_EQ(given[4], "M");
  for (std::size_t row = 5; row < 8; ++row)
    EXPECT_EQ(given[row], english[row]);  // the matrix's rows are numbers alone
  // "Axis and angle: (a, b, c), d degrees"
  const auto turn = Split(english[8].substr(english[8].find('(') + 1), ", ");
  ASSERT_EQ(turn.size(), 4u) << english[8];
  // The last part loses everything from its space on, which drops the unit, and the third loses
  // its closing parenthesis.
  EXPECT_EQ(given[8], "A " + turn[3].substr(0, turn[3].find(' ')) + " about " + turn[0] + " " +
                          turn[1] + " " + turn[2].substr(0, turn[2].size() - 1));
}

}  // namespace
}  // namespace merovin
