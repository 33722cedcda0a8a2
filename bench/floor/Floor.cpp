#include <QApplication>

#include "FloorForm.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  merovin::bench::TFloorForm form;
  form.show();
  return application.exec();
}
