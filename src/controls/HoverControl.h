#pragma once

#include <QBrush>

#include "HoverFade.h"
#include "StyledControl.h"

namespace merovin {

// A styled control whose fill fades from its style's fill to its hover fill while the pointer is
// over it, and back when the pointer leaves. It draws a shaded body and takes keys of its own.
class THoverControl : public TStyledControl {
 public:
  // The fill now, between the style's fill and hover fill.
  TAlphaColor FillColor() const;

 protected:
  THoverControl(QWidget* parent, std::string_view className, TAnimationClock& clock,
                TFailureReporter* reporter);

  // Draws the control on a painter that smooths edges.
  virtual void Paint(QPainter& painter, const TStyle& style) = 0;
  // What `key` does to the control; false leaves it to the parent.
  virtual bool TakeKey(int key) = 0;

  // The body's brushes: the fill now, and the style's shading from `top` down to `bottom`.
  QBrush Fill() const;
  static QBrush Shading(const TStyle& style, QPointF top, QPointF bottom);

  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void Draw() final;
  void keyPressEvent(QKeyEvent* event) final;

  THoverFade m_hover;
};

}  // namespace merovin
