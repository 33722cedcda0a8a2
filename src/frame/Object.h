#pragma once

#include <functional>

#include "FailureReporter.h"

namespace merovin {

class TObject;

using TNotifyEvent = std::function<void(TObject* sender)>;

// The common base of everything that can send an event.
class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;

 protected:
  // Calls an assigned handler with this object as the sender, at the program's boundary.
  void CallHandler(const TNotifyEvent& handler) {
    if (handler)
      RunAtBoundary(FailureReporter(), [&] { handler(this); });
  }
  // Where this object's failed handlers are reported; none passes them on to the caller.
  virtual TFailureReporter* FailureReporter() const { return nullptr; }
};

}  // namespace merovin
