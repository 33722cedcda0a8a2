/*
 * Builds the main window out of constant tables and connects its parts. CreateScene hangs the
 * arrows and labels of the axis frame under Dummy1, CreateControlBar makes the dials with their
 * animations and the button, and the constructor then wraps the dials' handlers. A dial's change
 * runs its rotation handler first; if Dummy1 has turned, the accessible words, the announcer and
 * the rest watcher are told. The order in the constructor matters, because the later helpers are
 * handed widgets and nodes that the earlier steps create.
 */
#include "frmuMain.h"

#include <QCoreApplication>
#include <array>

#include "AccessibleAxisFrame.h"
#include "Application.h"
#include "ArrowOutline.h"
#include "FocusMark.h"

namespace merovin {

namespace {

// Parts of the stored turns, as stored: each is a little off its exact value.
constexpr float kCos45 = 0.70710676908493f;
constexpr float kCos45OfYArrow = 0.707106709480286f;  // the Y arrow's own rounding of it
constexpr float kCos90 = -4.37113882867379e-8f;
constexpr float kThirdTurnPart = 0.499999940395355f;  // cos 60, and sin 60 over the root of 3

// The stored turns, each named by its angle about its axis.
constexpr TQuaternion3D kUnturned{{0, 0, 0}, 1};
// A quaternion holds the axis times the sine of half the angle, then the cosine of that half: 90
// degrees about X gives sin 45 and cos 45, both about 0.7071.
constexpr TQuaternion3D kX90{{kCos45, 0, 0}, kCos45};
constexpr TQuaternion3D kXMinus90{{-kCos45, 0, 0}, kCos45};
constexpr TQuaternion3D kY90{{0, kCos45, 0}, kCos45};
constexpr TQuaternion3D kZ90{{0, 0, kCos45}, kCos45};
// Half of 180 degrees is 90: the sine is 1 and the cosine, exactly 0, is stored as the tiny
// kCos90.
constexpr TQuaternion3D kZ180{{0, 0, 1}, kCos90};
constexpr TQuaternion3D kYZ180{{0, kCos45OfYArrow, kCos45OfYArrow}, 0};  // about (0, 1, 1)
// A third and two thirds of a turn about (1, 1, 1).
constexpr TQuaternion3D kXYZ120{{kThirdTurnPart, kThirdTurnPart, kThirdTurnPart}, kThirdTurnPart};
// Half of 240 degrees is 120, whose sine equals that of 60 and whose cosine is -0.5, so only the
// last part differs from kXYZ120.
constexpr TQuaternion3D kXYZ240{{kThirdTurnPart, kThirdTurnPart, kThirdTurnPart}, -kThirdTurnPart};

constexpr float kLabelScale = 0.100000001490116f;
constexpr float kLabelDepth = 0.300000011920929f;

template <class TNode>
struct TSceneRow {
  TNode* TfrmMain::*Field;
  TStoredNode3D Stored;
  TAlphaColor AxisColor = 0;
};

// What a class of nodes stores alike, then each node's own placement.
constexpr TStoredNode3D kShaft{.Width = 0.5f, .Height = 14, .Depth = 0.5f};
constexpr TStoredNode3D kHead{.Width = 2, .Height = 2, .Depth = 2};
constexpr TStoredNode3D kLabel{.Scale = {kLabelScale, kLabelScale, kLabelScale},
                               .Width = 20,
                               .Height = 10,
                               .Depth = kLabelDepth,
                               .Opacity = 0.5f};
constexpr TStoredNode3D kArrow{
    .Width = 4, .Height = 4, .Depth = 0.1000000014901161f, .Opacity = 0.5f};

// Works on its own copy, so the class's shared values stay as they are. The angles and the
// quaternion state the same turn twice, and nothing here derives one from the other or compares
// them: change both together.
constexpr TStoredNode3D Placed(TStoredNode3D stored, TPoint3D position, TPoint3D angles,
                               TQuaternion3D quaternion) {
  stored.Position = position;
  stored.RotationAngle = angles;
  stored.Quanternion = quaternion;
  return stored;
}

// clang-format off
const std::array<TSceneRow<TCylinder>, 3> kCylinders = {{
    {&TfrmMain::CylinderY, Placed(kShaft, {0, 0, 0}, {0, 0, 0}, kUnturned), claGreen},
    {&TfrmMain::CylinderX, Placed(kShaft, {0, 0, 0}, {0, 0, 90}, kZ90), claBlue},
    {&TfrmMain::CylinderZ, Placed(kShaft, {0, 0, 0}, {90, 0, 0}, kX90), claRed},
}};
constexpr int kCylinderSubdivisionsCap = 2;

// The turns carry -Y to the side where each head sits: 180 about Z takes it to +Y, 90 about Z to
// +X, and -90 about X to +Z.
const std::array<TSceneRow<TCone>, 3> kCones = {{
    {&TfrmMain::ConeY, Placed(kHead, {0, 8, 0}, {0, 0, 180}, kZ180), claGreen},
    {&TfrmMain::ConeX, Placed(kHead, {8, 0, 0}, {0, 0, 90}, kZ90), claBlue},
    {&TfrmMain::ConeZ, Placed(kHead, {0, 0, 8}, {-90, 0, 0}, kXMinus90), claRed},
}};
constexpr int kConeSubdivisionsAxes = 3;
// clang-format on

struct TTextRow {
  TSceneRow<TText3D> Row;
  const char* Text = nullptr;
};

// clang-format off
const std::array<TTextRow, 6> kTexts = {{
    {{&TfrmMain::Text3DX, Placed(kLabel, {10, 0, 0}, {0, 0, 0}, kUnturned), claBlue}, "+X"},
    {{&TfrmMain::Text3DY, Placed(kLabel, {0, 10, 0}, {90, 0, 90}, kXYZ120), claGreen}, "+Y"},
    {{&TfrmMain::Text3DZ, Placed(kLabel, {0, 0, 10}, {90, 270, 0}, kXYZ240), claRed}, "+Z"},
    {{&TfrmMain::Text3DX_M, Placed(kLabel, {-8, 0, 0}, {0, 0, 0}, kUnturned), claBlue}, "-X"},
    {{&TfrmMain::Text3DY_M, Placed(kLabel, {0, -8, 0}, {90, 0, 90}, kXYZ120), claGreen}, "-Y"},
    {{&TfrmMain::Text3DZ_M, Placed(kLabel, {0, 0, -8}, {90, 270, 0}, kXYZ240), claRed}, "-Z"},
}};
// clang-format on
constexpr float kTextFlatness = 1;

struct TPathRow {
  TSceneRow<TPath3D> Row;
  float Flatness = 0;
};

// clang-format off
const std::array<TPathRow, 3> kPaths = {{
    {{&TfrmMain::Path3DZ, Placed(kArrow, {0, 0, 6}, {0, 0, 90}, kZ90), claRed}, 2},
    {{&TfrmMain::Path3DY, Placed(kArrow, {0, 6, 0}, {-90, 0, 180}, kYZ180), claGreen}, 1},
    {{&TfrmMain::Path3DX, Placed(kArrow, {6, 0, 0}, {0, 90, 0}, kY90), claBlue}, 4},
}};
// clang-format on

struct TDialRow {
  TArcDial* TfrmMain::*Dial;
  TLabel* TfrmMain::*Label;
  TFloatAnimation* TfrmMain::*Animation;
  int Left;
  const char* StyleLookup;
  const char* Letter;
  const char* AccessibleName;
};

// The accessible names are only marked for translation here, as the table is filled before any
// translator is installed; CreateControlBar looks them up in the same context. Left rises by 40,
// which leaves 10 pixels between dials 30 wide.
const std::array<TDialRow, 3> kDials = {{
    {&TfrmMain::ArcDial_X, &TfrmMain::Label_X, &TfrmMain::FloatAnimationX, 8, "Label_XStyle1", "X",
     QT_TRANSLATE_NOOP("MainForm", "X rotation")},
    {&TfrmMain::ArcDial_Y, &TfrmMain::Label_Y, &TfrmMain::FloatAnimationY, 48, "Label_YStyle1", "Y",
     QT_TRANSLATE_NOOP("MainForm", "Y rotation")},
    {&TfrmMain::ArcDial_Z, &TfrmMain::Label_Z, &TfrmMain::FloatAnimationZ, 88, "Label_ZStyle1", "Z",
     QT_TRANSLATE_NOOP("MainForm", "Z rotation")},
}};
constexpr int kDialTop = 12;
constexpr int kDialSize = 30;
constexpr float kDialFrequency = 10;
constexpr float kResetDurationSec = 0.5f;

constexpr int kClientWidth = 688;
// The view gets 552 - 50 = 502 of this height, the 688x502 that the help for --size names as its
// default.
constexpr int kClientHeight = 552;
constexpr int kBarHeight = 50;

void ApplyAxisColor(TMaterial& material, TAlphaColor axisColor) {
  material.SetDiffuse(axisColor);
  material.SetAmbient(axisColor);
  material.SetSpecular(claWhite);
}

void ApplyAxisColor(TExtrudedShape3D& shape, TAlphaColor axisColor) {
  for (TMaterial* material : {&shape.Material(), &shape.MaterialBack(), &shape.MaterialShaft()})
    ApplyAxisColor(*material, axisColor);
}

// The parent owns the node; the form's field only points to it and must not be used to delete it.
template <class TNode>
TNode* AddNode(TfrmMain& form, TDummy& parent, const TSceneRow<TNode>& row) {
  TNode* node = parent.AddChild(std::make_unique<TNode>());
  form.*row.Field = node;
  node->Load(row.Stored);
  return node;
}

}  // namespace

// Runs once the other constructor has finished, so m_assistedFocus exists. A form made with a
// clock of its own does not follow the desktop's accessibility status.
TfrmMain::TfrmMain() : TfrmMain(TApplication::Current().AnimationClock()) {
  TAccessibilityStatus* status = TApplication::Current().AccessibilityStatus();
  if (status == nullptr)
    return;
  if (const std::optional<bool> enabled = status->Enabled())
    m_assistedFocus->FollowDesktop(*enabled);
  connect(status, &TAccessibilityStatus::Changed, this,
          [this](bool enabled) { m_assistedFocus->FollowDesktop(enabled); });
}

// StyleBook1 must be set before CreateControlBar, which hands it to the labels, and the scene and
// bar must exist before anything below them is wired.
TfrmMain::TfrmMain(TAnimationClock& clock) {
  SetCaption("Merovin");
  SetClientWidth(kClientWidth);
  SetClientHeight(kClientHeight);
  SetPosition(TFormPosition::poScreenCenter);
  if (const TStyle* background = FindDefaultStyle("backgroundstyle")) {
    SetBackgroundFill(background->fill);
  }
  m_styleBook = std::make_unique<TStyleBook>();
  StyleBook1 = m_styleBook.get();
  CreateScene();
  CreateControlBar(clock);
  for (const TNamedStyle& style : kStyleBook1Styles)
    StyleBook1->AddStyle(style.name, style.style);
  // Must come before the loop that wraps OnChange, which would otherwise take over an empty
  // handler.
  WireDialHandlers();
  m_axisFrame = &TAccessibleAxisFrame::Install(
      {.View = Viewport3D1, .Frame = Dummy1, .Dials = {ArcDial_X, ArcDial_Y, ArcDial_Z}});
  // The words are fetched when the announcer asks, not now, so they tell where the frame stands by
  // then.
  m_turnAnnouncer =
      std::make_unique<TTurnAnnouncer>(*this, [this] { return m_axisFrame->Words(); });
  m_frameRest = std::make_unique<TFrameRest>(
      std::vector<TFrameRest::TDialReset>{
          {ArcDial_X, FloatAnimationX}, {ArcDial_Y, FloatAnimationY}, {ArcDial_Z, FloatAnimationZ}},
      [this] { Viewport3D1->MotionEnded(); });
  // A screen reader hears of each turn of the frame, by drag or by reset; a write that turns
  // nothing stays silent.
  for (TArcDial* dial : {ArcDial_X, ArcDial_Y, ArcDial_Z}) {
    // The handler already set is moved into the new one, which calls it between two looks at the
    // quaternion. The first look has to come before the call: afterwards the old orientation is
    // gone.
    dial->OnChange = [this, turn = std::move(dial->OnChange)](TObject* sender) {
      const TQuaternion3D before = Dummy1->Quaternion();
      turn(sender);
      if (Dummy1->Quaternion() != before) {
        m_axisFrame->Retell();
        m_turnAnnouncer->Turned();
        m_frameRest->Turned();
      }
    };
  }
  m_axisFrame->Retell();
  // Where no frame is drawn, its words would describe nothing on the screen.
  connect(Viewport3D1, &TRenderedView::DeviceFailed, this, [this] { m_axisFrame->Retell(); });
  // Tab from the start still reaches Button1 first.
  m_assistedFocus = std::make_unique<TAssistedFocus>(
      *Button1, std::vector<QWidget*>{ArcDial_X, ArcDial_Y, ArcDial_Z, Viewport3D1});
  // The view draws no ring of its own; it takes the button's.
  new TFocusMark(*Viewport3D1, LookupStyle(StyleBook1, {}, "TButton").focusGlow);
  Button1->OnClick = [this](TObject* sender) {
    // Told first, so that turns coming out of the click already count as part of a reset.
    m_turnAnnouncer->ResetStarted();
    Button1Click(sender);
  };
  TakeAway = new TTakeAwayMenu(
      *this, {.View = Viewport3D1, .Dials = {ArcDial_X, ArcDial_Y, ArcDial_Z}, .Frame = Dummy1});
}

// Members are destroyed before the base form, so the animations and helpers let go of the dials
// before the form's child widgets are deleted.
TfrmMain::~TfrmMain() = default;

// Light and grid are children of the view, not of Dummy1, so they stay still when a dial turns the
// frame.
void TfrmMain::CreateScene() {
  Viewport3D1 = new TViewport3D(this, ApplicationFailureReporter());
  Viewport3D1->setGeometry(0, 0, kClientWidth, kClientHeight - kBarHeight);
  SetAlign(*Viewport3D1, TAlignLayout::alClient);

  Light1 = Viewport3D1->AddChild(std::make_unique<TLight>());
  Light1->SetLightType(TLightType::ltDirectional);
  Light1->SetDiffuse(claWhite);
  Light1->SetSpecular(claWhite);
  Light1->SetAmbient(0xFF202020);
  Light1->SetConstantAttenuation(1);
  Light1->SetSpotCutOff(180);
  // The quaternion repeats the angle: half of -20.4913 is -10.2456, with sine -0.1779 and cosine
  // 0.9841.
  Light1->Load({.Position = {-10.4954071044922f, -6.10161447525024f, 0},
                .RotationAngle = {-20.4912719726563f, 0, 0},
                .Quanternion = {{-0.177868619561195f, 0, 0}, 0.984054327011108f}});

  Dummy1 = Viewport3D1->AddChild(std::make_unique<TDummy>());
  Dummy1->Loaded();
  for (const auto& row : kCylinders) {
    TCylinder* cylinder = AddNode(*this, *Dummy1, row);
    cylinder->SetSubdivisionsCap(kCylinderSubdivisionsCap);
    ApplyAxisColor(cylinder->Material(), row.AxisColor);
  }
  for (const auto& row : kCones) {
    TCone* cone = AddNode(*this, *Dummy1, row);
    cone->SetSubdivisionsAxes(kConeSubdivisionsAxes);
    ApplyAxisColor(cone->Material(), row.AxisColor);
  }
  for (const auto& [row, text] : kTexts) {
    TText3D* label = AddNode(*this, *Dummy1, row);
    label->SetText(text);
    label->SetFlatness(kTextFlatness);
    ApplyAxisColor(*label, row.AxisColor);
  }
  const TOutline2D arrow = ArrowOutline();
  for (const auto& [row, flatness] : kPaths) {
    TPath3D* path = AddNode(*this, *Dummy1, row);
    path->SetPath(arrow);
    path->SetFlatness(flatness);
    ApplyAxisColor(*path, row.AxisColor);
  }

  Grid3D1 = Viewport3D1->AddChild(std::make_unique<TGrid3D>());
  Grid3D1->SetMarks(1);
  Grid3D1->SetFrequency(1);
  Grid3D1->SetLineColor(0x50505050);
  Grid3D1->Load({.Width = 100, .Height = 100, .Depth = 0.001f});
}

void TfrmMain::CreateControlBar(TAnimationClock& clock) {
  Layout1 = new TLayout(this);
  Layout1->setGeometry(0, kClientHeight - kBarHeight, kClientWidth, kBarHeight);
  SetAlign(*Layout1, TAlignLayout::alBottom);

  for (const TDialRow& row : kDials) {
    TArcDial* dial = new TArcDial(Layout1, clock, ApplicationFailureReporter());
    this->*row.Dial = dial;
    dial->setGeometry(row.Left, kDialTop, kDialSize, kDialSize);
    dial->SetFrequency(kDialFrequency);
    dial->SetAccessibleName(QCoreApplication::translate("MainForm", row.AccessibleName));

    TLabel* label = new TLabel(dial, StyleBook1, ApplicationFailureReporter());
    this->*row.Label = label;
    label->setGeometry(0, 0, kDialSize, kDialSize);
    label->SetStyleLookup(row.StyleLookup);
    label->SetText(row.Letter);

    // m_animations owns the animation and the field borrows it. A growing vector moves the
    // pointers and not the animations, so the fields stay valid, but the local reference holds
    // only until the next emplace_back.
    auto& animation = m_animations.emplace_back(std::make_unique<TFloatAnimation>(*dial, clock));
    this->*row.Animation = animation.get();
    animation->SetPropertyName("Value");
    // A reset sets out from wherever the dial stands and takes half a second, whatever the
    // distance.
    animation->SetStartFromCurrent(true);
    animation->SetDuration(kResetDurationSec);
  }

  Button1 = new TButton(Layout1, clock, ApplicationFailureReporter());
  Button1->setGeometry(144, 12, 145, 29);
  Button1->SetText(QCoreApplication::translate("MainForm", "Default Position"));
}

}  // namespace merovin
