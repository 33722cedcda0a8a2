#pragma once

#include <cstdint>

namespace merovin {

// Geometry built at first use and again only after Invalidate; Version grows with each change so a
// renderer knows when to upload again.
template <class T>
class TCachedGeometry {
 public:
  template <class TBuild>
  const T& Get(TBuild&& build) const {
    if (!m_built) {
      m_value = build();
      m_built = true;
    }
    return m_value;
  }

  void Invalidate() {
    m_value = {};
    m_built = false;
    ++m_version;
  }

  std::uint64_t Version() const { return m_version; }

 private:
  mutable T m_value{};
  mutable bool m_built = false;
  std::uint64_t m_version = 0;
};

}  // namespace merovin
