// Asks the view for 36 pictures, one after the other, timing each.
#include <QCoreApplication>

#include "BenchHooks.h"

namespace merovin::bench {
namespace {

constexpr int kFrames = 36;

void TimeUpdateFrames() {
  TViewWatch::Install([](const TMeasuredView& view) {
    new TFrameRun(view, kFrames, [view](int) { view.RequestPicture(); });
  });
}
Q_COREAPP_STARTUP_FUNCTION(TimeUpdateFrames)

}  // namespace
}  // namespace merovin::bench
