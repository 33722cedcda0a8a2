#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace merovin {

// A float property reached by name, as an animation binds to it.
struct TFloatProperty {
  std::function<float()> Get;
  std::function<void(float)> Set;
};

// What an animation needs of its parent: its float properties by name, and whether it shows.
class TAnimationTarget {
 public:
  virtual std::optional<TFloatProperty> FindFloatProperty(std::string_view name) = 0;
  virtual bool IsShown() const = 0;

 protected:
  ~TAnimationTarget() = default;
};

}  // namespace merovin
