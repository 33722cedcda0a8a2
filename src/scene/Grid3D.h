#pragma once

#include <vector>

#include "AlphaColor.h"
#include "CachedGeometry.h"
#include "Control3D.h"
#include "Math3D.h"
#include "Renderable.h"

namespace merovin {

struct TLineVertex {
  TPoint3D Position;
  TAlphaColor Color = 0;
};

// The grid's lines in its own XY plane, two vertices a line: x = +-v, then y = +-v, for
// v = 0, frequency, ... while v < size / 2 (the lines through 0 come twice). A line where v and
// v / marks are whole numbers takes lineColor with alpha xA0.
std::vector<TLineVertex> BuildGridLines(float width, float height, float frequency, float marks,
                                        TAlphaColor lineColor);

// Unlit lines, one pixel wide.
class TGrid3D : public TControl3D, public TRenderable {
 public:
  float Marks() const { return m_marks; }
  void SetMarks(float v) { SetProperty(m_marks, v, TAffects::Geometry); }
  float Frequency() const { return m_frequency; }
  void SetFrequency(float v) { SetProperty(m_frequency, v, TAffects::Geometry); }
  // Carried by the lines' vertices.
  TAlphaColor LineColor() const { return m_lineColor; }
  void SetLineColor(TAlphaColor v) { SetProperty(m_lineColor, v, TAffects::Geometry); }

  const std::vector<TLineVertex>& Lines() const;
  std::uint64_t GeometryVersion() const { return m_lines.Version(); }

  void Record(TSceneSnapshot& snapshot) const override;

 private:
  const std::shared_ptr<const std::vector<TLineVertex>>& SharedLines() const;
  void InvalidateGeometry() override { m_lines.Invalidate(); }

  float m_marks = 4;
  float m_frequency = 1;
  TAlphaColor m_lineColor = 0x50505050;
  TCachedGeometry<std::vector<TLineVertex>> m_lines;
};

}  // namespace merovin
