#include "Application.h"

namespace {

// Stands in for the main form until it exists.
class TfrmPlaceholder : public merovin::TForm {
 public:
  TfrmPlaceholder() {
    SetCaption("Merovin");
    SetClientWidth(688);
    SetClientHeight(552);
    SetPosition(merovin::TFormPosition::poScreenCenter);
  }
};

}  // namespace

int main(int argc, char** argv) {
  merovin::TApplication Application(argc, argv);
  TfrmPlaceholder* frmPlaceholder = nullptr;
  Application.Initialize();
  Application.CreateForm(frmPlaceholder);
  return Application.Run();
}
