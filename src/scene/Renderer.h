#pragma once

#include <any>
#include <functional>
#include <memory>

class QOpenGLFunctions_3_3_Core;

namespace merovin {

// What draws a view's pictures on the view's render thread. Made, used and destroyed there while
// its device is current; it owns the GL objects it needs, so they live exactly as long as it does.
// It reads nothing of the GUI thread's: each picture's scene comes inside its order, taken by the
// view as it orders it, in plain data of the kind its renderer knows.
class TRenderer {
 public:
  virtual ~TRenderer() = default;

  // Draws `scene` whole at widthPx x heightPx device pixels into the bound framebuffer, top row
  // first: OpenGL's window y must point down the screen.
  virtual void Render(const std::any& scene, int widthPx, int heightPx) = 0;
};

// Makes a view's renderer, on the render thread with the device current. Throws
// std::runtime_error when the device cannot serve.
using TMakeRenderer = std::function<std::unique_ptr<TRenderer>(QOpenGLFunctions_3_3_Core&)>;

}  // namespace merovin
