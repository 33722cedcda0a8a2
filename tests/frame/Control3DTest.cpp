#include <gtest/gtest.h>

#include <cctype>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "Control3D.h"

namespace merovin {
namespace {

struct TCountingViewport : TRedrawTarget {
  void RequestRedraw() override { ++redraws; }
  int redraws = 0;
};

constexpr float kTolerance = 1e-6f;

void ExpectQuaternionNear(const TQuaternion3D& actual, const TQuaternion3D& expected) {
  EXPECT_NEAR(actual.ImagPart.X, expected.ImagPart.X, kTolerance);
  EXPECT_NEAR(actual.ImagPart.Y, expected.ImagPart.Y, kTolerance);
  EXPECT_NEAR(actual.ImagPart.Z, expected.ImagPart.Z, kTolerance);
  EXPECT_NEAR(actual.RealPart, expected.RealPart, kTolerance);
}

void ExpectPointNear(const TPoint3D& actual, const TPoint3D& expected) {
  EXPECT_NEAR(actual.X, expected.X, kTolerance);
  EXPECT_NEAR(actual.Y, expected.Y, kTolerance);
  EXPECT_NEAR(actual.Z, expected.Z, kTolerance);
}

// What could change a node unseen is out of everyone's reach: the stored orientation is written by
// loading alone, which ends with a redraw; a triple is written unreported by its owning node alone,
// and keeps the events its owner gave it.
// clang-format off
template <class T>
concept QuanternionWritable = requires(T& node) { node.SetQuanternion(kIdentityQuaternion); };
template <class T>
concept PreviousClearable = requires(T& p) { p.ClearPrevious({}); };
template <class T>
concept AssignableUnreported = requires(T& p) { p.Assign({}, TAxis::X, 0.f, 0.f); };
template <class T>
concept EventsReplaceable = requires(T& p) { p.OnChange = {}; } ||
                            requires(T& p) { p.OnChangeX = {}; } ||
                            requires(T& p) { p.OnChangeY = {}; } ||
                            requires(T& p) { p.OnChangeZ = {}; };
// clang-format on
static_assert(!QuanternionWritable<TControl3D>);
static_assert(!PreviousClearable<TPosition3D> && !AssignableUnreported<TPosition3D>);
static_assert(!EventsReplaceable<TPosition3D> && !std::is_copy_assignable_v<TPosition3D>);

// A node attached to a counting view, as Dummy1 hangs under the viewport.
struct NodeFixture : testing::Test {
  NodeFixture() { node.SetRedrawTarget(&viewport); }
  TCountingViewport viewport;
  TControl3D node;
};

// Which changes ask for a redraw is NodeChangeTest's table; these are the turns themselves.
TEST_F(NodeFixture, SettingTheCurrentValueChangesNothing) {
  node.RotationAngle().SetX(30);
  const TQuaternion3D before = node.Quaternion();
  node.RotationAngle().SetX(30);
  EXPECT_EQ(node.Quaternion(), before);
  EXPECT_EQ(node.RotationAngle().PreviousComponent(TAxis::X), 30);
}

TEST_F(NodeFixture, AStepTurnsAboutTheNodesOwnAxis) {
  node.RotationAngle().SetX(90);
  ExpectPointNear(node.AbsoluteUp(), {0, 0, 1});  // +Y carried toward +Z
  EXPECT_EQ(node.RotationAngle().PreviousComponent(TAxis::X), 90);
}

struct OrderCase {
  const char* name;
  std::vector<std::pair<TAxis, float>> steps;
  TQuaternion3D quaternion;
  TPoint3D imageOfX, imageOfY, imageOfZ;
};

TEST_F(NodeFixture, OrderOfStepsMatters) {
  const OrderCase cases[] = {
      {"X then Y",
       {{TAxis::X, 90}, {TAxis::Y, 90}},
       {{0.5f, 0.5f, 0.5f}, 0.5f},
       {0, 1, 0},
       {0, 0, 1},
       {1, 0, 0}},
      {"Y then X",
       {{TAxis::Y, 90}, {TAxis::X, 90}},
       {{0.5f, 0.5f, -0.5f}, 0.5f},
       {0, 0, -1},
       {1, 0, 0},
       {0, -1, 0}},
      {"X, Y, X back",
       {{TAxis::X, 90}, {TAxis::Y, 90}, {TAxis::X, 0}},
       {{0, 0, 0.70710678f}, 0.70710678f},
       {0, 1, 0},
       {-1, 0, 0},
       {0, 0, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TControl3D fresh;
    for (const auto& [axis, angle] : c.steps)
      fresh.RotationAngle().SetComponent(axis, angle);
    ExpectQuaternionNear(fresh.Quaternion(), c.quaternion);
    ExpectPointNear(fresh.AbsoluteLeft(), c.imageOfX);
    ExpectPointNear(fresh.AbsoluteUp(), c.imageOfY);
    ExpectPointNear(fresh.AbsoluteDirection(), c.imageOfZ);
  }
}

TEST_F(NodeFixture, TheLastStepToAllZeroAnglesRestoresTheIdentityExactly) {
  node.RotationAngle().SetX(90);
  node.RotationAngle().SetY(90);
  node.RotationAngle().SetX(0);
  EXPECT_EQ(node.RotationAngle().Point(), (TPoint3D{0, 90, 0}));
  node.RotationAngle().SetY(0);
  EXPECT_EQ(node.Quaternion(), kIdentityQuaternion);
  EXPECT_EQ(node.LocalMatrix(), kIdentityMatrix);
}

TEST_F(NodeFixture, NegativeZeroCountsAsZero) {
  node.RotationAngle().SetX(10);
  node.RotationAngle().SetZ(20);
  node.RotationAngle().SetZ(-0.0f);
  node.RotationAngle().SetX(-0.0f);
  EXPECT_EQ(node.Quaternion(), kIdentityQuaternion);
  EXPECT_EQ(node.LocalMatrix(), kIdentityMatrix);
}

TEST(Control3D, AnyInterleavingBackToZeroEndsAtTheIdentity) {
  std::mt19937 random(20261215);
  std::uniform_int_distribution<int> axisOf(0, 2);
  std::uniform_int_distribution<int> tens(-18, 18);
  for (int run = 0; run < 200; ++run) {
    TControl3D node;
    for (int step = 0; step < 12; ++step) {
      node.RotationAngle().SetComponent(static_cast<TAxis>(axisOf(random)),
                                        10.0f * static_cast<float>(tens(random)));
    }
    // Back to zero in steps of 10, the axes taken in a random interleaving.
    while (node.RotationAngle().Point() != TPoint3D{}) {
      const auto axis = static_cast<TAxis>(axisOf(random));
      const float angle = node.RotationAngle().Component(axis);
      if (angle != 0)
        node.RotationAngle().SetComponent(axis, angle > 0 ? angle - 10 : angle + 10);
    }
    ASSERT_EQ(node.Quaternion(), kIdentityQuaternion) << "run " << run;
    ASSERT_EQ(node.LocalMatrix(), kIdentityMatrix) << "run " << run;
  }
}

struct WrapStepCase {
  float from;
  float to;
  float stepDeg;  // 0: no turn
  float angleAfter;
};

TEST(Control3D, StepsAcrossTheWrapAndFullTurns) {
  const WrapStepCase cases[] = {
      {180, -180, 0, -180},  {-180, 180, 0, 180}, {170, -180, 10, -180},
      {-180, 170, 350, 170}, {0, 360, 0, 360},    {10, 360, 350, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
    TControl3D node;
    node.RotationAngle().SetY(c.from);
    const TQuaternion3D before = node.Quaternion();
    node.RotationAngle().SetY(c.to);
    const TQuaternion3D expected =
        c.stepDeg == 0 ? before : before * StepQuaternion(c.stepDeg, {0, 1, 0});
    EXPECT_EQ(node.Quaternion(), expected);
    EXPECT_EQ(node.RotationAngle().Y(), c.angleAfter);
  }
}

TEST(Control3D, A360AngleKeepsLaterUpdatesFromResetting) {
  TControl3D node;
  node.RotationAngle().SetX(360);
  node.RotationAngle().SetZ(90);
  node.RotationAngle().SetZ(0);
  // X still reads 360, so the node keeps its turn about Z's round trip instead of a reset.
  EXPECT_EQ(node.RotationAngle().X(), 360);
  EXPECT_NE(node.Quaternion(), kIdentityQuaternion);
}

TEST_F(NodeFixture, WholeTripleSetWaitsForTheNextMatrixUpdate) {
  node.RotationAngle().SetX(40);
  const int redraws = viewport.redraws;
  const TQuaternion3D turned = node.Quaternion();
  node.RotationAngle().SetPoint({0, 0, 0});
  EXPECT_EQ(node.Quaternion(), turned);
  EXPECT_EQ(viewport.redraws, redraws);
  node.Position().SetX(1);
  EXPECT_EQ(node.Quaternion(), kIdentityQuaternion);
  EXPECT_EQ(node.LocalMatrix().Row(0), (TPoint3D{1, 0, 0}));
  EXPECT_EQ(node.AbsolutePosition(), (TPoint3D{1, 0, 0}));
}

TEST(Control3D, LocalMatrixScalesThenTurnsThenMoves) {
  TControl3D node;
  node.Load({.Position = {1, 2, 3},
             .RotationAngle = {0, 0, 90},
             .Quanternion = StepQuaternion(90, {0, 0, 1}),
             .Scale = {2, 1, 1}});
  ExpectPointNear(TransformPoint({1, 0, 0}, node.LocalMatrix()), {1, 4, 3});
}

TEST(Control3D, LoadingKeepsTheStoredQuaternionUnlessAllAnglesAreZero) {
  const float h = 0.499999940395355f;
  TControl3D text3DZ;
  text3DZ.Load({.RotationAngle = {90, 270, 0}, .Quanternion = {{h, h, h}, -h}});
  EXPECT_EQ(text3DZ.Quaternion(), (TQuaternion3D{{h, h, h}, -h}));
  ExpectPointNear(text3DZ.AbsoluteLeft(), {0, 0, 1});
  ExpectPointNear(text3DZ.AbsoluteUp(), {1, 0, 0});
  ExpectPointNear(text3DZ.AbsoluteDirection(), {0, 1, 0});
  EXPECT_EQ(text3DZ.RotationAngle().Previous(), (TPoint3D{0, 0, 0}));

  TControl3D zeroAngles;
  zeroAngles.Load({.Quanternion = {{h, h, h}, -h}});
  EXPECT_EQ(zeroAngles.Quaternion(), kIdentityQuaternion);
  EXPECT_EQ(zeroAngles.LocalMatrix(), kIdentityMatrix);
}

TEST(Control3D, AbsoluteMatrixComposesWithTheParentsAndFollowsItsTurns) {
  TControl3D parent;
  auto* child = parent.AddChild(std::make_unique<TControl3D>());
  child->Load({.Position = {7, 0, 0}});
  ExpectPointNear(child->AbsolutePosition(), {7, 0, 0});
  parent.RotationAngle().SetZ(90);
  ExpectPointNear(child->AbsolutePosition(), {0, 7, 0});
  EXPECT_EQ(child->AbsoluteMatrix(), child->LocalMatrix() * parent.AbsoluteMatrix());
  // The child's change leaves the parent's absolute matrix as it was.
  const TMatrix3D parentBefore = parent.AbsoluteMatrix();
  child->Position().SetY(1);
  EXPECT_EQ(parent.AbsoluteMatrix(), parentBefore);
  ExpectPointNear(child->AbsolutePosition(), {-1, 7, 0});
}

// The absolute matrix as it must be, composed anew from the local matrices, no cache read.
TMatrix3D ExpectedAbsolute(const TControl3D& node) {
  const TControl3D* parent = node.Parent();
  return parent ? node.LocalMatrix() * ExpectedAbsolute(*parent) : node.LocalMatrix();
}

// A chain root > parent > child > grandchild, each one unit along its parent's X, so that every
// turn of an ancestor moves it.
class TChain {
 public:
  TChain() {
    TControl3D* node = &m_root;
    m_nodes.push_back(node);
    for (int i = 0; i < 3; ++i) {
      node = node->AddChild(std::make_unique<TControl3D>());
      node->Load({.Position = {1, 0, 0}});
      m_nodes.push_back(node);
    }
  }

  // One letter a step, r p c g naming the nodes from the root down: upper case turns the node by
  // 10 degrees about its Z, lower case reads its absolute matrix, which must be the fresh one.
  void Run(std::string_view steps) {
    for (std::size_t i = 0; i < steps.size(); ++i) {
      const auto step = static_cast<unsigned char>(steps[i]);
      const auto found = kNames.find(static_cast<char>(std::tolower(step)));
      ASSERT_NE(found, std::string_view::npos) << steps[i];
      TControl3D& node = *m_nodes[found];
      if (std::isupper(step)) {
        node.RotationAngle().SetZ(node.RotationAngle().Z() + 10);
      } else {
        ASSERT_EQ(node.AbsoluteMatrix(), ExpectedAbsolute(node)) << "step " << i << " of " << steps;
      }
    }
  }

  static constexpr std::string_view kNames = "rpcg";

 private:
  TControl3D m_root;
  std::vector<TControl3D*> m_nodes;
};

TEST(Control3D, AbsoluteMatrixIsFreshAfterChangesAndReadsInAnyOrder) {
  const char* const cases[] = {
      "cPc",      // a read child follows its parent's next change
      "PPcPc",    // the parent changed twice unread, the child read, the parent changed again
      "gPg",      // a change reaches past the child to the grandchild
      "cPpPc",    // the parent read between two changes while the child waits
      "gpPcg",    // all read, then the parent changes: child and grandchild both follow
      "PCcPg",    // a read child passes the parent's change on to its unread grandchild
      "cgCPg",    // the child's and then the parent's change reach the grandchild
      "gRRpRg",   // changes from the root, a middle node read between them
      "GgPCgRg",  // the grandchild's own change, then each ancestor's
  };
  for (const char* steps : cases) {
    SCOPED_TRACE(steps);
    TChain chain;
    chain.Run(steps);
  }
}

TEST(Control3D, AbsoluteMatrixIsFreshOverARandomRunOfChangesAndReads) {
  std::mt19937 random(20261215);
  std::uniform_int_distribution<std::size_t> nodeOf(0, TChain::kNames.size() - 1);
  std::bernoulli_distribution change(0.5);
  std::string steps;
  for (int i = 0; i < 2000; ++i) {
    const char name = TChain::kNames[nodeOf(random)];
    steps += change(random) ? static_cast<char>(std::toupper(name)) : name;
  }
  TChain chain;
  chain.Run(steps);
}

TEST(Control3D, ASubtreeReadBeforeItIsAdoptedFollowsItsNewParent) {
  for (const bool parentRead : {false, true}) {
    SCOPED_TRACE(parentRead ? "parent read before" : "parent unread");
    TControl3D parent;
    parent.RotationAngle().SetZ(90);
    if (parentRead)
      ExpectPointNear(parent.AbsoluteLeft(), {0, 1, 0});
    auto child = std::make_unique<TControl3D>();
    auto* grandchild = child->AddChild(std::make_unique<TControl3D>());
    grandchild->Load({.Position = {1, 0, 0}});
    ExpectPointNear(grandchild->AbsolutePosition(), {1, 0, 0});
    parent.AddChild(std::move(child));
    ExpectPointNear(grandchild->AbsolutePosition(), {0, 1, 0});
    parent.RotationAngle().SetZ(180);
    ExpectPointNear(grandchild->AbsolutePosition(), {-1, 0, 0});
  }
}

TEST(Control3D, AbsoluteOpacityMultipliesDownTheTree) {
  TControl3D parent;
  parent.SetOpacity(0.5f);
  auto* child = parent.AddChild(std::make_unique<TControl3D>());
  child->SetOpacity(0.5f);
  EXPECT_EQ(child->AbsoluteOpacity(), 0.25f);
}

}  // namespace
}  // namespace merovin
