#pragma once

namespace merovin {

// Makes the C library (glibc) give every large buffer its own mapping, returned to the system as
// it is freed. By default glibc raises that bound to the largest buffer freed so far, so after a
// large view the next ones stay in its heap, and a window back at a small size kept what the large
// view took for the rest of the run.
void ReturnLargeBuffersWhenFreed();

}  // namespace merovin
