// Ends the process right after the view's first frame is presented, with the time marks of the
// way there and the peak resident memory.
#include <QCoreApplication>

#include "BenchHooks.h"
#include "RenderedView.h"

namespace merovin::bench {
namespace {

// The executable and its libraries are loaded; main is about to run.
void MarkLoaded() {
  Mark("loaded");
}
Q_CONSTRUCTOR_FUNCTION(MarkLoaded)

void WatchFirstFrame() {
  Mark("application");
  TViewWatch::Install([](TRenderedView& view) {
    QObject::connect(&view, &TRenderedView::FrameFinished, &view, [] {
      Mark("frame");
      ReportAndExit();
    });
  });
}
Q_COREAPP_STARTUP_FUNCTION(WatchFirstFrame)

}  // namespace
}  // namespace merovin::bench
