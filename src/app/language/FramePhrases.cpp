#include "FramePhrases.h"

#include <QCoreApplication>

namespace merovin {

namespace {

std::string Directions(const char* text) {
  return QCoreApplication::translate("AxisDirections", text).toStdString();
}

std::string Report(const char* text) {
  return QCoreApplication::translate("OrientationReport", text).toStdString();
}

}  // namespace

TDirectionPhrases TranslatedDirectionPhrases() {
  // The places' words come from the phrases below and the numbers from the frame; the texts here
  // must stay those of TDirectionPhrases, which they translate.
  return {
      //: Where an axis points on the screen, as a screen reader says it: "+X right".
      .Right = Directions(QT_TRANSLATE_NOOP("AxisDirections", "right")),
      .Left = Directions(QT_TRANSLATE_NOOP("AxisDirections", "left")),
      .Down = Directions(QT_TRANSLATE_NOOP("AxisDirections", "down")),
      .Up = Directions(QT_TRANSLATE_NOOP("AxisDirections", "up")),
      //: Into the screen, away from the person looking at it.
      .Away = Directions(QT_TRANSLATE_NOOP("AxisDirections", "away")),
      //: Out of the screen, toward the person looking at it.
      .TowardYou = Directions(QT_TRANSLATE_NOOP("AxisDirections", "toward you")),
      //: Two of the directions above, the larger first: "down and away".
      .Both = Directions(QT_TRANSLATE_NOOP("AxisDirections", "%1 and %2")),
      //: How far in degrees an axis leans out of the screen toward the viewer: "20 toward you".
      .LeanToward = Directions(QT_TRANSLATE_NOOP("AxisDirections", "%1 toward you")),
      //: How far in degrees an axis leans into the screen, away from the viewer: "20 away".
      .LeanAway = Directions(QT_TRANSLATE_NOOP("AxisDirections", "%1 away")),
      //: An axis that lies in the plane of the screen, leaning neither way.
      .Flat = Directions(QT_TRANSLATE_NOOP("AxisDirections", "flat")),
      //: %1: the angle in degrees round the screen, counted as the dials count (0 right, 90 up,
      //: 180 left, -90 down); %2: the lean, e.g. "at -90, 20 away".
      .Round = Directions(QT_TRANSLATE_NOOP("AxisDirections", "at %1, %2")),
  };
}

TReportPhrases TranslatedReportPhrases() {
  return {
      //: The first line of the orientation copied as text.
      .Title = Report(QT_TRANSLATE_NOOP("OrientationReport", "Merovin orientation")),
      //: %1 to %3: the dials' values, written as the C locale writes numbers.
      .Dials = Report(QT_TRANSLATE_NOOP("OrientationReport", "Dials (degrees): X %1, Y %2, Z %3")),
      .Order = Report(QT_TRANSLATE_NOOP(
          "OrientationReport",
          "The dials' values alone do not give the orientation: each step turns the frame about "
          "its own current axis, so the same values reached in another order of turns give "
          "another orientation.")),
      //: %1 to %4: the quaternion's parts, written as the C locale writes numbers.
      .Quaternion =
          Report(QT_TRANSLATE_NOOP("OrientationReport", "Quaternion (x, y, z, w): %1, %2, %3, %4")),
      //: Followed by the matrix's three rows of numbers.
      .Matrix = Report(QT_TRANSLATE_NOOP(
          "OrientationReport",
          "Rotation matrix, whose columns are where the frame's +X, +Y and +Z point:")),
      //: %1 to %3: the axis's components; %4: the angle in degrees.
      .AxisAndAngle = Report(
          QT_TRANSLATE_NOOP("OrientationReport", "Axis and angle: (%1, %2, %3), %4 degrees")),
  };
}

}  // namespace merovin
