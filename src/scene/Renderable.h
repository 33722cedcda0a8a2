#pragma once

namespace merovin {

class TContext3D;

// A scene node that draws something of its own.
class TRenderable {
 public:
  virtual void Render(TContext3D& context) const = 0;

 protected:
  ~TRenderable() = default;
};

}  // namespace merovin
