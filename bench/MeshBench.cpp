/*
 * Times the building of the scene's meshes, group by group and then all together. Each Build
 * function makes one group and drops the results, Measure runs such a function inside the
 * library's timing loop, and main registers one benchmark per function. The Scene run calls the
 * other four in turn, so its time can be read against their sum.
 */
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "ArrowOutline.h"
#include "ConeMesh.h"
#include "CylinderMesh.h"
#include "ExtrudedOutline.h"
#include "TextOutline.h"

namespace merovin {
namespace {

// The meshes of the scene, each group as the axis frame has it.
void BuildShafts() {
  for (int i = 0; i < 3; ++i) {
    // Without DoNotOptimize the compiler could drop a build whose result nobody reads, and the
    // loop would time nothing.
    benchmark::DoNotOptimize(BuildCylinder(0.5f, 14, 0.5f, 12, 2, 1));
  }
}

void BuildHeads() {
  for (int i = 0; i < 3; ++i) {
    benchmark::DoNotOptimize(BuildCone(2, 2, 2, 3, 1, 1));
  }
}

void BuildLabels() {
  for (const char* text : {"+X", "+Y", "+Z", "-X", "-Y", "-Z"}) {
    benchmark::DoNotOptimize(BuildTextMeshes(text, {20, 10, 0.3f}, 11, 1, kAllExtrudedSides));
  }
}

void BuildArrows() {
  for (const float flatness : {2.0f, 1.0f, 4.0f}) {
    benchmark::DoNotOptimize(
        BuildPathMeshes(ArrowOutline(), {4, 4, 0.1f}, flatness, kAllExtrudedSides));
  }
}

void BuildScene() {
  BuildShafts();
  BuildHeads();
  BuildLabels();
  BuildArrows();
}

// The function is a template argument, so each instance has the plain signature that
// RegisterBenchmark takes.
template <void (*Build)()>
void Measure(benchmark::State& state) {
  for (auto _ : state) {
    Build();
  }
}

}  // namespace
}  // namespace merovin

// Glyph outlines need the application object, so the benchmarks are registered after it.
int main(int argc, char** argv) {
  QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RegisterBenchmark("Shafts", merovin::Measure<merovin::BuildShafts>);
  benchmark::RegisterBenchmark("Heads", merovin::Measure<merovin::BuildHeads>);
  benchmark::RegisterBenchmark("Labels", merovin::Measure<merovin::BuildLabels>);
  benchmark::RegisterBenchmark("Arrows", merovin::Measure<merovin::BuildArrows>);
  benchmark::RegisterBenchmark("Scene", merovin::Measure<merovin::BuildScene>);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
