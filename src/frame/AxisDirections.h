#pragma once

#include <string>

#include "Math3D.h"

namespace merovin {

// The words the directions are said in, English unless the application gives its own; %1 and %2
// are the places of the words or numbers each phrase takes.
struct TDirectionPhrases {
  std::string Right = "right";
  std::string Left = "left";
  std::string Down = "down";
  std::string Up = "up";
  std::string Away = "away";
  std::string TowardYou = "toward you";
  std::string Both = "%1 and %2";  // two of the words above, the larger first
  std::string LeanToward = "%1 toward you";
  std::string LeanAway = "%1 away";
  std::string Flat = "flat";
  std::string Round = "at %1, %2";  // the angle round the screen, then the lean

  friend bool operator==(const TDirectionPhrases&, const TDirectionPhrases&) = default;
};

// Where direction v points on the screen of a camera with the given absolute matrix (rows: right,
// down the screen, line of sight), in a person's words: the largest of the three components
// first ("right", "left", "down", "up", "away", "toward you"), then the next largest when it is
// at least a third of the first, e.g. "down and away". Equal components keep that order.
std::string DirectionWords(const TPoint3D& v, const TMatrix3D& camera,
                           const TDirectionPhrases& phrases = {});

// The same direction in degrees, rounded to 5: "at A", its angle round the screen counted as the
// dials count (0 right, 90 up, 180 left, -90 down), then how far it leans out of the screen,
// "N toward you", "N away" or "flat". Straight toward or away from the viewer the angle round is
// left out: "90 toward you".
std::string DirectionDegrees(const TPoint3D& v, const TMatrix3D& camera,
                             const TDirectionPhrases& phrases = {});

// Where the images of +X, +Y and +Z under `node` (the rows of an absolute matrix) point on that
// screen, in words and degrees, e.g. "+X right, at 0, flat; +Y down and away, at -90, 20 away;
// +Z away and up, at 90, 70 away".
std::string AxisDirections(const TMatrix3D& node, const TMatrix3D& camera,
                           const TDirectionPhrases& phrases = {});

}  // namespace merovin
