/*
 * Checks how a property change on a scene node travels outward: whether it asks the view for one
 * redraw, and whether it changes the node's geometry version. Cases() builds a table in which each
 * row can make a fresh node and apply one change to it through type-erased functions. The test
 * hangs that node under a root whose redraw target counts requests, applies the change twice, and
 * compares what moved with the row's expectation. No picture is drawn here; a rebuild is visible
 * only as a different version number.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ArrowOutline.h"
#include "Cone.h"
#include "Cylinder.h"
#include "Dummy.h"
#include "Grid3D.h"
#include "Light.h"
#include "Path3D.h"
#include "Text3D.h"

namespace merovin {
namespace {

// A shape's material keeps the OnChange its shape made it with.
template <class T>
concept ChangeEventReplaceable = requires(T& material) {
  // Satisfied when this assignment compiles from outside the class, so the check happens at build
  // time and needs no test to run.
  material.OnChange = {};
};
// A missing member also makes the concept false, so a rename of OnChange has to be carried into
// the concept for this to keep its meaning.
static_assert(!ChangeEventReplaceable<TMaterial>);

struct TCountingView : TRedrawTarget {
  // Counts every call without merging any, so a setter that asks twice for one change shows up as
  // 2.
  void RequestRedraw() override { ++requests; }
  int requests = 0;
};

// What a change must ask for: a redraw of the view, a rebuild of the node's geometry.
struct TAsks {
  // Exactly one request, not at least one.
  bool redraw;
  // The geometry version differs after the change; by how much does not matter.
  bool rebuild;
};
constexpr TAsks kRedraw{true, false};
constexpr TAsks kRebuild{true, true};
constexpr TAsks kNothing{false, false};
// For a hidden node whose geometry changes: nobody sees it now, but the version must still move,
// or the old geometry would count as current once the node is shown.
constexpr TAsks kRebuildUnseen{false, true};

struct ChangeCase {
  std::string name;
  std::function<std::unique_ptr<TControl3D>()> make;
  // The test calls this twice on the same node, so it must set a fixed value; an increment would
  // be a new change the second time.
  std::function<void(TControl3D&)> change;
  TAsks asks;
  // Applied before the node joins the tree, so hiding it is not counted as part of the change.
  bool hidden = false;
};

// TNode is named at each call, which lets a plain lambda convert to the std::function parameter.
// The row itself stores only TControl3D functions, so nodes of different types fit in one vector.
template <class TNode>
ChangeCase Change(const char* node, const char* property, std::function<void(TNode&)> change,
                  TAsks asks, bool hidden = false) {
  // With "cylinder", "Width" and hidden set, the name becomes "hidden cylinder Width". The cast
  // back to TNode throws std::bad_cast if a row's change ever meets a node of another type.
  return {std::string(hidden ? "hidden " : "") + node + " " + property,
          [] { return std::make_unique<TNode>(); },
          [change](TControl3D& n) { change(dynamic_cast<TNode&>(n)); }, asks, hidden};
}

// Each value set here must differ from what a fresh node holds, or the first application would
// already count as setting the same value. Among hidden nodes, only becoming visible asks for a
// redraw. Changing a copy of a material must leave the node it came from quiet, while assigning a
// whole material to a node must be noticed like a change of one colour. A grid's line colour
// counts as geometry, unlike a shape's material.
std::vector<ChangeCase> Cases() {
  // Captured by value in the rows that use it, since they run after this function has returned.
  TMaterial red;
  red.SetDiffuse(claRed);
  // clang-format off
  return {
      Change<TDummy>("node", "Position.X", [](TDummy& n) { n.Position().SetX(1); }, kRedraw),
      Change<TDummy>("node", "Scale.Y", [](TDummy& n) { n.Scale().SetY(2); }, kRedraw),
      Change<TDummy>("node", "RotationAngle.Z", [](TDummy& n) { n.RotationAngle().SetZ(90); }, kRedraw),
      Change<TDummy>("node", "Opacity", [](TDummy& n) { n.SetOpacity(0.5f); }, kRedraw),
      Change<TDummy>("node", "ZWrite", [](TDummy& n) { n.SetZWrite(false); }, kRedraw),
      Change<TDummy>("node", "TwoSide", [](TDummy& n) { n.SetTwoSide(true); }, kRedraw),
      Change<TDummy>("node", "Visible", [](TDummy& n) { n.SetVisible(false); }, kRedraw),
      Change<TDummy>("node", "Visible", [](TDummy& n) { n.SetVisible(true); }, kRedraw, true),
      Change<TDummy>("node", "Opacity", [](TDummy& n) { n.SetOpacity(0.5f); }, kNothing, true),
      Change<TDummy>("node", "RotationAngle.X", [](TDummy& n) { n.RotationAngle().SetX(10); }, kNothing, true),
      Change<TDummy>("node", "HitTest", [](TDummy& n) { n.SetHitTest(true); }, kNothing),

      Change<TCylinder>("cylinder", "Width", [](TCylinder& n) { n.SetWidth(2); }, kRebuild),
      Change<TCylinder>("cylinder", "Height", [](TCylinder& n) { n.SetHeight(2); }, kRebuild),
      Change<TCylinder>("cylinder", "Depth", [](TCylinder& n) { n.SetDepth(2); }, kRebuild),
      Change<TCylinder>("cylinder", "SubdivisionsAxes", [](TCylinder& n) { n.SetSubdivisionsAxes(6); }, kRebuild),
      Change<TCylinder>("cylinder", "SubdivisionsCap", [](TCylinder& n) { n.SetSubdivisionsCap(2); }, kRebuild),
      Change<TCylinder>("cylinder", "SubdivisionsHeight", [](TCylinder& n) { n.SetSubdivisionsHeight(3); }, kRebuild),
      Change<TCylinder>("cylinder", "Material.Diffuse", [](TCylinder& n) { n.Material().SetDiffuse(claBlue); }, kRedraw),
      Change<TCylinder>("cylinder", "Material.Ambient", [](TCylinder& n) { n.Material().SetAmbient(claBlue); }, kRedraw),
      Change<TCylinder>("cylinder", "Material.Specular", [](TCylinder& n) { n.Material().SetSpecular(claWhite); }, kRedraw),
      Change<TCylinder>("cylinder", "Material.Emissive", [](TCylinder& n) { n.Material().SetEmissive(claRed); }, kRedraw),
      Change<TCylinder>("cylinder", "Material.Shininess", [](TCylinder& n) { n.Material().SetShininess(60); }, kRedraw),
      Change<TCylinder>("cylinder", "Material.Lighting", [](TCylinder& n) { n.Material().SetLighting(false); }, kRedraw),
      Change<TCylinder>("cylinder", "Material", [red](TCylinder& n) { n.Material() = red; }, kRedraw),
      Change<TCylinder>("cylinder", "a copy of Material", [](TCylinder& n) { TMaterial copy = n.Material(); copy.SetDiffuse(claBlue); }, kNothing),
      Change<TCylinder>("cylinder", "Width", [](TCylinder& n) { n.SetWidth(2); }, kRebuildUnseen, true),
      Change<TCylinder>("cylinder", "Material.Diffuse", [](TCylinder& n) { n.Material().SetDiffuse(claBlue); }, kNothing, true),
      Change<TCone>("cone", "SubdivisionsAxes", [](TCone& n) { n.SetSubdivisionsAxes(3); }, kRebuild),
      Change<TCone>("cone", "Material.Diffuse", [](TCone& n) { n.Material().SetDiffuse(claBlue); }, kRedraw),

      Change<TText3D>("label", "Text", [](TText3D& n) { n.SetText("+X"); }, kRebuild),
      Change<TText3D>("label", "Font.Size", [](TText3D& n) { n.SetFontSize(12); }, kRebuild),
      Change<TText3D>("label", "Flatness", [](TText3D& n) { n.SetFlatness(2); }, kRebuild),
      Change<TText3D>("label", "Sides", [](TText3D& n) { n.SetSides({TExtrudedSide::esFront}); }, kRebuild),
      Change<TText3D>("label", "Material.Diffuse", [](TText3D& n) { n.Material().SetDiffuse(claBlue); }, kRedraw),
      Change<TText3D>("label", "MaterialBack.Ambient", [](TText3D& n) { n.MaterialBack().SetAmbient(claBlue); }, kRedraw),
      Change<TText3D>("label", "MaterialShaft.Specular", [](TText3D& n) { n.MaterialShaft().SetSpecular(claRed); }, kRedraw),
      Change<TPath3D>("arrow", "Path", [](TPath3D& n) { n.SetPath(ArrowOutline()); }, kRebuild),
      Change<TPath3D>("arrow", "Flatness", [](TPath3D& n) { n.SetFlatness(4); }, kRebuild),
      Change<TPath3D>("arrow", "Sides", [](TPath3D& n) { n.SetSides({TExtrudedSide::esShaft}); }, kRebuild),
      Change<TPath3D>("arrow", "MaterialBack", [red](TPath3D& n) { n.MaterialBack() = red; }, kRedraw),

      Change<TGrid3D>("grid", "Marks", [](TGrid3D& n) { n.SetMarks(1); }, kRebuild),
      Change<TGrid3D>("grid", "Frequency", [](TGrid3D& n) { n.SetFrequency(2); }, kRebuild),
      Change<TGrid3D>("grid", "LineColor", [](TGrid3D& n) { n.SetLineColor(claRed); }, kRebuild),
      Change<TGrid3D>("grid", "Width", [](TGrid3D& n) { n.SetWidth(100); }, kRebuild),
      Change<TGrid3D>("grid", "Height", [](TGrid3D& n) { n.SetHeight(100); }, kRebuild),
      Change<TGrid3D>("grid", "Opacity", [](TGrid3D& n) { n.SetOpacity(0.5f); }, kRedraw),

      Change<TLight>("light", "LightType", [](TLight& n) { n.SetLightType(TLightType::ltDirectional); }, kRedraw),
      Change<TLight>("light", "Enabled", [](TLight& n) { n.SetEnabled(false); }, kRedraw),
      Change<TLight>("light", "Diffuse", [](TLight& n) { n.SetDiffuse(claRed); }, kRedraw),
      Change<TLight>("light", "Specular", [](TLight& n) { n.SetSpecular(claRed); }, kRedraw),
      Change<TLight>("light", "Ambient", [](TLight& n) { n.SetAmbient(claRed); }, kRedraw),
      Change<TLight>("light", "RotationAngle.X", [](TLight& n) { n.RotationAngle().SetX(-20); }, kRedraw),
      Change<TLight>("light", "ConstantAttenuation", [](TLight& n) { n.SetConstantAttenuation(2); }, kNothing),
      Change<TLight>("light", "SpotCutOff", [](TLight& n) { n.SetSpotCutOff(90); }, kNothing),
  };
  // clang-format on
}

// Nodes without geometry keep version 0.
std::uint64_t GeometryVersion(const TControl3D& node) {
  // The test holds only a base reference, so the type that carries a version is found at run time.
  if (const auto* shape = dynamic_cast<const TShape3D*>(&node))
    return shape->GeometryVersion();
  if (const auto* grid = dynamic_cast<const TGrid3D*>(&node))
    return grid->GeometryVersion();
  // A constant never differs from itself, so rows for dummies and lights can only expect no
  // rebuild.
  return 0;
}

TEST(NodeChanges, AskForARedrawAndARebuildExactlyWhereTheImageAndTheGeometryDependOnThem) {
  for (const ChangeCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    TCountingView view;
    // Declared after the view, so the root and its child are destroyed before the target they
    // point to.
    TDummy root;
    root.SetRedrawTarget(&view);
    auto made = c.make();
    made->SetVisible(!c.hidden);
    // The pointer returned is the way to the node from here on, as made is empty after the move.
    TControl3D& node = *root.AddChild(std::move(made));
    // Setting the value the node already has asks for nothing.
    for (const bool again : {false, true}) {
      SCOPED_TRACE(again ? "the same value again" : "a new value");
      // Both baselines are read anew in each round, so requests made while the tree was built, or
      // by the first round, do not count.
      const int requests = view.requests;
      const std::uint64_t version = GeometryVersion(node);
      c.change(node);
      // The condition groups as (redraw && !again) ? 1 : 0. A cylinder's new width gives 1 in the
      // first round and 0 in the second.
      EXPECT_EQ(view.requests - requests, c.asks.redraw && !again ? 1 : 0);
      EXPECT_EQ(GeometryVersion(node) != version, c.asks.rebuild && !again);
    }
  }
}

}  // namespace
}  // namespace merovin
