#pragma once

#include <QWidget>

#include "RenderedView.h"

namespace merovin::bench {

// A view made as the program makes its own (same format, same kind of widget) that only clears to
// white.
class TClearView : public TRenderedView {
 public:
  explicit TClearView(QWidget* parent);

 protected:
  std::unique_ptr<TRenderer> MakeRenderer(QOpenGLFunctions_3_3_Core& gl) override;
};

// The floor every whole-process figure is read against: a bare window with the program's client
// size, its view placed as the program places its own above a plain grey bar.
class TFloorForm : public QWidget {
 public:
  static constexpr int kClientWidth = 688;
  static constexpr int kClientHeight = 552;
  static constexpr int kBarHeight = 50;

  TFloorForm();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  TClearView* m_view;  // owned by this form
};

}  // namespace merovin::bench
