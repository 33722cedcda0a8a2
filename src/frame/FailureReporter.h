#pragma once

#include <exception>
#include <utility>

namespace merovin {

// Shows what a handler or a drawing threw; the application object is one.
class TFailureReporter {
 public:
  virtual void ReportFailure(std::exception_ptr failure) = 0;

 protected:
  ~TFailureReporter() = default;
};

// Runs call where the platform calls the program (a handler, a paint), so that what it throws is
// reported here and never unwinds through the window system's frames. Without a reporter it
// passes on to the caller.
template <class TCall>
void RunAtBoundary(TFailureReporter* reporter, TCall&& call) {
  if (reporter == nullptr) {
    std::forward<TCall>(call)();
    return;
  }
  try {
    std::forward<TCall>(call)();
  } catch (...) {
    reporter->ReportFailure(std::current_exception());
  }
}

}  // namespace merovin
