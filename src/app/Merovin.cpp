/*
 * Settles the command line first, which may end the run. Then either one picture is written
 * without Run(), or the main form is created and the event loop runs.
 */
#include "Application.h"
#include "CommandLine.h"
#include "PictureWriter.h"
#include "frmuMain.h"

using namespace merovin;

int main(int argc, char** argv) {
  std::optional<TPictureRequest> picture;
  if (const std::optional<int> exitCode = HandleCommandLine(argc, argv, picture))
    return *exitCode;
  if (picture)
    PrepareForPicture();
  TApplication Application(argc, argv);
  if (picture)
    return WritePicture(*picture);
  TfrmMain* frmMain = nullptr;
  Application.Initialize();
  Application.CreateForm(frmMain);
  return Application.Run();
}
