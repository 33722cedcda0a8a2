#include "LargeBuffers.h"

// Defines __GLIBC__ where that is the C library.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace merovin {

namespace {

// Pictures, their framebuffers and the window's image are megabytes; most else is far smaller.
constexpr int kLargeBytes = 1 << 20;

}  // namespace

void ReturnLargeBuffersWhenFreed() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, kLargeBytes);
  // Raised with the other bound by a large buffer freed before this call.
  mallopt(M_TRIM_THRESHOLD, kLargeBytes);
#endif
}

}  // namespace merovin
