#pragma once

#include <QWidget>

#include "AlphaColor.h"

namespace merovin {

// The focus ring of a widget that draws none itself, such as the 3D view: a child laid over the
// whole of it, seen only while it has the keyboard focus, taking no pointer and no focus.
class TFocusMark : public QWidget {
 public:
  TFocusMark(QWidget& target, TAlphaColor color);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QWidget& m_target;
  TAlphaColor m_color;
};

}  // namespace merovin
