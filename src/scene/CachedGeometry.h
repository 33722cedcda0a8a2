#pragma once

#include <cstdint>
#include <memory>

namespace merovin {

// Geometry built at first use and again only after Invalidate; Version grows with each change so a
// renderer knows when to upload again. What was built is never changed, only let go, so a
// snapshot that shares it may read it on another thread while the node builds anew.
template <class T>
class TCachedGeometry {
 public:
  template <class TBuild>
  const std::shared_ptr<const T>& Shared(TBuild&& build) const {
    if (!m_value)
      m_value = std::make_shared<const T>(build());
    return m_value;
  }

  void Invalidate() {
    m_value.reset();
    ++m_version;
  }

  std::uint64_t Version() const { return m_version; }

 private:
  mutable std::shared_ptr<const T> m_value;
  std::uint64_t m_version = 0;
};

}  // namespace merovin
