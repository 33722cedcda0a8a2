#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle("Merovin");
  window.resize(688, 552);
  window.show();
  return QApplication::exec();
}
