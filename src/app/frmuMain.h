#pragma once

#include <memory>

#include "ArcDial.h"
#include "AssistedFocus.h"
#include "Button.h"
#include "Cone.h"
#include "Cylinder.h"
#include "Dummy.h"
#include "FloatAnimation.h"
#include "Form.h"
#include "FrameRest.h"
#include "Grid3D.h"
#include "Label.h"
#include "Layout.h"
#include "Light.h"
#include "Path3D.h"
#include "RotationHandlers.h"
#include "StyleBook.h"
#include "TakeAwayMenu.h"
#include "Text3D.h"
#include "TurnAnnouncer.h"
#include "Viewport3D.h"

namespace merovin {

class TAccessibleAxisFrame;

// The main window: the 3D view of the axis frame above a bar with three dials and a button. Its
// handlers, ArcDial_XChange, ArcDial_YChange, ArcDial_ZChange and Button1Click, come from
// TRotationHandlers.
class TfrmMain : public TForm, public TRotationHandlers<TfrmMain> {
 public:
  // Animates on the application's clock.
  TfrmMain();
  explicit TfrmMain(TAnimationClock& clock);
  ~TfrmMain() override;

  TViewport3D* Viewport3D1 = nullptr;
  TLight* Light1 = nullptr;
  TDummy* Dummy1 = nullptr;
  TCylinder* CylinderY = nullptr;
  TCylinder* CylinderX = nullptr;
  TCylinder* CylinderZ = nullptr;
  TCone* ConeY = nullptr;
  TCone* ConeX = nullptr;
  TCone* ConeZ = nullptr;
  TText3D* Text3DX = nullptr;
  TText3D* Text3DY = nullptr;
  TText3D* Text3DZ = nullptr;
  TText3D* Text3DX_M = nullptr;
  TText3D* Text3DY_M = nullptr;
  TText3D* Text3DZ_M = nullptr;
  TPath3D* Path3DZ = nullptr;
  TPath3D* Path3DY = nullptr;
  TPath3D* Path3DX = nullptr;
  TGrid3D* Grid3D1 = nullptr;
  TLayout* Layout1 = nullptr;
  TArcDial* ArcDial_X = nullptr;
  TLabel* Label_X = nullptr;
  TFloatAnimation* FloatAnimationX = nullptr;
  TArcDial* ArcDial_Y = nullptr;
  TLabel* Label_Y = nullptr;
  TFloatAnimation* FloatAnimationY = nullptr;
  TArcDial* ArcDial_Z = nullptr;
  TLabel* Label_Z = nullptr;
  TFloatAnimation* FloatAnimationZ = nullptr;
  TButton* Button1 = nullptr;
  TStyleBook* StyleBook1 = nullptr;
  // The picture and the orientation to take away; nothing of it shows until asked for.
  TTakeAwayMenu* TakeAway = nullptr;

 private:
  void CreateScene();
  void CreateControlBar(TAnimationClock& clock);

  // Components that are not widgets; the form owns them.
  std::unique_ptr<TStyleBook> m_styleBook;
  std::vector<std::unique_ptr<TFloatAnimation>> m_animations;
  // Tab reaches the dials and the view after Button1 while an assistive technology is active.
  std::unique_ptr<TAssistedFocus> m_assistedFocus;
  // The view as a screen reader sees it; Qt owns it and deletes it with the view.
  TAccessibleAxisFrame* m_axisFrame = nullptr;
  // A screen reader hears where the frame stands once it stops turning.
  std::unique_ptr<TTurnAnnouncer> m_turnAnnouncer;
  // The view hears at once when the frame stops, where the program knows it.
  std::unique_ptr<TFrameRest> m_frameRest;
};

}  // namespace merovin
