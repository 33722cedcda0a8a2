#include "Application.h"
#include "frmuMain.h"

using namespace merovin;

int main(int argc, char** argv) {
  TApplication Application(argc, argv);
  TfrmMain* frmMain = nullptr;
  Application.Initialize();
  Application.CreateForm(frmMain);
  return Application.Run();
}
