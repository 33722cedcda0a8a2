#include <QApplication>

#include "FloorForm.h"

// Which view this floor is built with: a TFloorView enumerator, given by the build.
#ifndef MEROVIN_FLOOR_VIEW
#define MEROVIN_FLOOR_VIEW kRendered
#endif

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  merovin::bench::TFloorForm form(merovin::bench::TFloorView::MEROVIN_FLOOR_VIEW);
  form.show();
  return application.exec();
}
