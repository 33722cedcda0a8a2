#pragma once

#include "Object.h"

namespace merovin {

// The program's four handlers: each dial's change copies its value into one rotation angle of
// Dummy1; the button starts the three reset animations. Shared by the main form and by any owner of
// fields with the same names (ArcDial_X/Y/Z, Dummy1, FloatAnimationX/Y/Z).
template <class TOwner>
class TRotationHandlers {
 public:
  void ArcDial_XChange(TObject* /*Sender*/) {
    Owner().Dummy1->RotationAngle().SetX(Owner().ArcDial_X->Value());
  }
  void ArcDial_YChange(TObject* /*Sender*/) {
    Owner().Dummy1->RotationAngle().SetY(Owner().ArcDial_Y->Value());
  }
  void ArcDial_ZChange(TObject* /*Sender*/) {
    Owner().Dummy1->RotationAngle().SetZ(Owner().ArcDial_Z->Value());
  }
  void Button1Click(TObject* /*Sender*/) {
    Owner().FloatAnimationX->Start();
    Owner().FloatAnimationY->Start();
    Owner().FloatAnimationZ->Start();
  }

 protected:
  void WireDialHandlers() {
    Owner().ArcDial_X->OnChange = [this](TObject* sender) { ArcDial_XChange(sender); };
    Owner().ArcDial_Y->OnChange = [this](TObject* sender) { ArcDial_YChange(sender); };
    Owner().ArcDial_Z->OnChange = [this](TObject* sender) { ArcDial_ZChange(sender); };
  }

 private:
  TOwner& Owner() { return static_cast<TOwner&>(*this); }
};

}  // namespace merovin
