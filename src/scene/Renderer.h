#pragma once

namespace merovin {

// What draws a view's pictures. Made, used and destroyed while its device is current; it owns the
// GL objects it needs, so they live exactly as long as it does.
class TRenderer {
 public:
  virtual ~TRenderer() = default;

  // Draws one whole picture of widthPx x heightPx device pixels into the bound framebuffer, top
  // row first: OpenGL's window y must point down the screen.
  virtual void Render(int widthPx, int heightPx) = 0;
};

}  // namespace merovin
