#pragma once

namespace merovin {

// What draws a view's pictures on the view's render thread. Made, used and destroyed there while
// its device is current; it owns the GL objects it needs, so they live exactly as long as it does.
//
// Which thread touches what: Synchronize runs on the GUI thread while the render thread draws
// nothing, and is the one place that reads the view and its scene; Render runs on the render
// thread and reads only what Synchronize copied.
class TRenderer {
 public:
  virtual ~TRenderer() = default;

  // Copies from the view what the next picture shows.
  virtual void Synchronize() = 0;
  // Draws one whole picture of widthPx x heightPx device pixels into the bound framebuffer, top
  // row first: OpenGL's window y must point down the screen.
  virtual void Render(int widthPx, int heightPx) = 0;
};

}  // namespace merovin
