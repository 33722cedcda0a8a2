#pragma once

namespace merovin {

// What a scene node asks of the view that shows it.
class TRedrawTarget {
 public:
  virtual void RequestRedraw() = 0;

 protected:
  ~TRedrawTarget() = default;
};

}  // namespace merovin
