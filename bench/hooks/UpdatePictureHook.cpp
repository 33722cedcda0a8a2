// Asks the view for 36 pictures, one after the other, timing each.
#include <QCoreApplication>

#include "BenchHooks.h"

namespace merovin::bench {
namespace {

constexpr int kPictures = 36;

void TimeUpdatePictures() {
  TViewWatch::Install([](const TMeasuredView& view) {
    new TPictureRun(view, kPictures, [view](int) { view.RequestPicture(); });
  });
}
Q_COREAPP_STARTUP_FUNCTION(TimeUpdatePictures)

}  // namespace
}  // namespace merovin::bench
