/*
 * Builds the grid's lines when they are first asked for and shares them with snapshots. A property
 * change that affects geometry drops them and raises the version recorded beside them.
 */
#include "Grid3D.h"

#include <cmath>

#include "SceneSnapshot.h"

namespace merovin {

namespace {

bool IsWhole(float v) {
  return std::trunc(v) == v;
}

}  // namespace

std::vector<TLineVertex> BuildGridLines(float width, float height, float frequency, float marks,
                                        TAlphaColor lineColor) {
  std::vector<TLineVertex> lines;
  // Written as a negation so that NaN is turned away too; with a zero step the loops below would
  // never end.
  if (!(frequency > 0))
    return lines;
  // Keeps the colour and replaces the alpha: 0x50505050 becomes 0xA0505050.
  const TAlphaColor markColor = (lineColor & 0x00FFFFFF) | 0xA0000000;
  const auto colorAt = [&](float v) {
    // With marks of 4, v = 4 gives 1 and is marked, v = 2 gives 0.5 and is not.
    return IsWhole(v) && IsWhole(v / marks) ? markColor : lineColor;
  };
  const float halfWidth = width / 2, halfHeight = height / 2;
  // The edge itself gets no line: width 8 at frequency 1 stops at v = 3.
  for (float v = 0; v < halfWidth; v += frequency) {
    const TAlphaColor color = colorAt(v);
    for (const float x : {v, -v}) {
      lines.push_back({{x, -halfHeight, 0}, color});
      lines.push_back({{x, halfHeight, 0}, color});
    }
  }
  for (float v = 0; v < halfHeight; v += frequency) {
    const TAlphaColor color = colorAt(v);
    for (const float y : {v, -v}) {
      lines.push_back({{-halfWidth, y, 0}, color});
      lines.push_back({{halfWidth, y, 0}, color});
    }
  }
  return lines;
}

const std::vector<TLineVertex>& TGrid3D::Lines() const {
  return *SharedLines();
}

const std::shared_ptr<const std::vector<TLineVertex>>& TGrid3D::SharedLines() const {
  return m_lines.Shared(
      [this] { return BuildGridLines(Width(), Height(), m_frequency, m_marks, m_lineColor); });
}

void TGrid3D::Record(TSceneSnapshot& snapshot) const {
  snapshot.Draws.emplace_back(
      TLinesRecord{PlacementOf(*this), {Identity(), GeometryVersion(), SharedLines()}});
}

}  // namespace merovin
