#pragma once

#include <QOpenGLFunctions>
#include <QOpenGLWindow>
#include <QWidget>

namespace merovin::bench {

// An OpenGL view made as the program makes its own (same format, same window kind) that only
// clears to white.
class TClearView : public QOpenGLWindow, protected QOpenGLFunctions {
 public:
  TClearView();

 protected:
  void initializeGL() override;
  void paintGL() override;
};

// The floor every whole-process figure is read against: a bare window with the program's client
// size, its view embedded as the program embeds its own above a plain grey bar.
class TFloorForm : public QWidget {
 public:
  static constexpr int kClientWidth = 688;
  static constexpr int kClientHeight = 552;
  static constexpr int kBarHeight = 50;

  TFloorForm();

  // Owned by its container, a child of this form.
  TClearView& View() { return *m_view; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  TClearView* m_view;
  QWidget* m_container;
};

}  // namespace merovin::bench
