// Turns the X dial through 36 steps of 10 degrees, timing the picture each step brings.
#include <QCoreApplication>

#include "Application.h"
#include "BenchHooks.h"
#include "frmuMain.h"

namespace merovin::bench {
namespace {

constexpr int kSteps = 36;
constexpr int kStepDeg = 10;

void TimeDialPictures() {
  TViewWatch::Install([](const TMeasuredView& view) {
    new TPictureRun(view, kSteps, [](int step) {
      auto* form = dynamic_cast<TfrmMain*>(TApplication::Current().MainForm());
      form->ArcDial_X->SetValue(static_cast<float>(kStepDeg * step));
    });
  });
}
Q_COREAPP_STARTUP_FUNCTION(TimeDialPictures)

}  // namespace
}  // namespace merovin::bench
