// Asks the view for 36 frames, one after the other, timing each.
#include <QCoreApplication>

#include "BenchHooks.h"
#include "RenderedView.h"

namespace merovin::bench {
namespace {

constexpr int kFrames = 36;

void TimeUpdateFrames() {
  TViewWatch::Install([](TRenderedView& view) {
    new TFrameRun(view, kFrames, [&view](int) { view.RequestRedraw(); });
  });
}
Q_COREAPP_STARTUP_FUNCTION(TimeUpdateFrames)

}  // namespace
}  // namespace merovin::bench
