#include <gtest/gtest.h>

#include <functional>

#include "ArrowOutline.h"
#include "Cone.h"
#include "Cylinder.h"
#include "Dummy.h"
#include "Light.h"
#include "Path3D.h"
#include "Text3D.h"
#include "ViewportFixture.h"

namespace merovin {
namespace {

// Grey, lit only by the diffuse term: an outer face toward the light shows mid grey, an inner
// face (its normal turned away) shows black, the background white.
TMaterial Grey() {
  TMaterial material;
  material.SetDiffuse(0xFF808080);
  material.SetAmbient(0xFF000000);
  material.SetSpecular(0xFF000000);
  return material;
}

void PaintAll(TExtrudedShape3D& shape) {
  shape.Material() = shape.MaterialBack() = shape.MaterialShaft() = Grey();
}

struct PrimitiveCase {
  const char* name;
  std::function<std::unique_ptr<TShape3D>()> make;
};

void PrintTo(const PrimitiveCase& primitive, std::ostream* out) {
  *out << primitive.name;
}

const PrimitiveCase kPrimitives[] = {
    {"cylinder",
     [] {
       auto cylinder = std::make_unique<TCylinder>();
       cylinder->Load({.Width = 3, .Height = 3, .Depth = 3});
       cylinder->SetSubdivisionsCap(2);
       cylinder->Material() = Grey();
       return cylinder;
     }},
    {"cone",
     [] {
       auto cone = std::make_unique<TCone>();
       cone->Load({.Width = 3, .Height = 3, .Depth = 3});
       cone->SetSubdivisionsAxes(3);
       cone->Material() = Grey();
       return cone;
     }},
    {"label",
     [] {
       auto label = std::make_unique<TText3D>();
       label->Load({.Scale = {0.3f, 0.3f, 0.3f}, .Width = 20, .Height = 10, .Depth = 0.3f});
       label->SetText("+X");
       PaintAll(*label);
       return label;
     }},
    {"arrow",
     [] {
       auto arrow = std::make_unique<TPath3D>();
       arrow->Load({.Width = 4, .Height = 4, .Depth = 0.1f});
       arrow->SetPath(ArrowOutline());
       PaintAll(*arrow);
       return arrow;
     }},
};

// The light comes almost from the viewer, so every outer face the viewer sees is lit at least a
// little; an inner face seen through a missing front has its normal turned away and stays black.
struct Tally {
  int lit = 0;
  int black = 0;
};

Tally Count(const QImage& image) {
  Tally tally;
  for (int y = 100; y < 400; ++y) {
    for (int x = 194; x < 494; ++x) {
      const int grey = qGreen(image.pixel(x, y));
      if (grey <= 2)
        ++tally.black;
      if (grey > 2 && grey < 250)
        ++tally.lit;
    }
  }
  return tally;
}

struct PrimitiveSides : ViewportFixture, testing::WithParamInterface<PrimitiveCase> {};

TEST_P(PrimitiveSides, OuterFacesAreDrawnAndInnerOnesCulledFromEitherSide) {
  Show(688, 502);
  auto light = std::make_unique<TLight>();
  light->SetLightType(TLightType::ltDirectional);
  light->Load({.RotationAngle = {-20.4912719726563f, 0, 0},
               .Quanternion = {{-0.177868619561195f, 0, 0}, 0.984054327011108f}});
  Add(std::move(light));
  TDummy* turntable = Add(std::make_unique<TDummy>());

  const std::pair<const char*, std::function<void()>> views[] = {
      {"facing", [&] { turntable->AddChild(GetParam().make()); }},
      {"turned by 180", [&] { turntable->RotationAngle().SetY(180); }},
  };
  for (const auto& [name, change] : views) {
    SCOPED_TRACE(name);
    const Tally tally = Count(RenderAfter(change));
    EXPECT_GT(tally.lit, 500);
    // Faces seen exactly edge-on may leave a few black pixels; inner faces would leave many.
    EXPECT_LT(tally.black * 20, tally.lit);
  }
}

INSTANTIATE_TEST_SUITE_P(Primitives, PrimitiveSides, testing::ValuesIn(kPrimitives),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Each primitive's geometry changed after it was drawn: the next picture shows the new geometry,
// and changing it back shows the first picture again.
TEST_P(PrimitiveSides, AChangedGeometryShowsInTheNextPicture) {
  Show(688, 502);
  auto light = std::make_unique<TLight>();
  light->SetLightType(TLightType::ltDirectional);
  Add(std::move(light));
  auto made = GetParam().make();
  TShape3D* shape = made.get();
  const QImage before = RenderAfter([&] { Add(std::move(made)); });
  // A label's box does not size its letters: its text is its geometry.
  auto* label = dynamic_cast<TText3D*>(shape);
  const float width = shape->Width();
  const QImage changed = RenderAfter([&] {
    if (label)
      label->SetText("-Y");
    else
      shape->SetWidth(2 * width);
  });
  EXPECT_NE(changed, before);
  const QImage back = RenderAfter([&] {
    if (label)
      label->SetText("+X");
    else
      shape->SetWidth(width);
  });
  EXPECT_EQ(back, before);
}

}  // namespace
}  // namespace merovin
