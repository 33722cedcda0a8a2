#pragma once

#include <memory>

namespace merovin {

// A scene node that draws something of its own.
class TRenderable {
 public:
  TRenderable() = default;
  TRenderable(const TRenderable&) = delete;
  TRenderable& operator=(const TRenderable&) = delete;

  // Expires when the node goes. A renderer that keys what it keeps for the node by it, holding it
  // weakly, can never mistake another node for this one, and knows when to let go.
  std::weak_ptr<const void> Identity() const { return m_identity; }

 protected:
  ~TRenderable() = default;

 private:
  std::shared_ptr<const bool> m_identity = std::make_shared<const bool>();
};

}  // namespace merovin
