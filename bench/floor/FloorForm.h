#pragma once

#include <QWidget>

namespace merovin::bench {

// How a floor's view is built. Each only clears to white at four samples per pixel.
enum class TFloorView {
  kRendered,  // the program's own structure: drawn off screen, read back, painted as a widget
  kGlWidget,  // a QOpenGLWidget: the window composed through OpenGL
  kGlWindow,  // a QOpenGLWindow embedded as a native child window
  // A native child window cleared and presented on a thread of its own, outside the window's buffer
  kPresentedWindow,
  // No view: a plain Qt window that paints only its background
  kPlain,
};

// The floor every whole-process figure is read against: a bare window with the program's client
// size, its view placed as the program places its own above a plain grey bar.
class TFloorForm : public QWidget {
 public:
  static constexpr int kClientWidth = 688;
  static constexpr int kClientHeight = 552;
  static constexpr int kBarHeight = 50;

  explicit TFloorForm(TFloorView view);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QWidget* m_view;  // owned by this form
};

}  // namespace merovin::bench
