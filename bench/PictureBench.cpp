#include <benchmark/benchmark.h>

#include <QApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions_3_3_Core>

#include "QtClockTimer.h"
#include "SceneRenderer.h"
#include "frmuMain.h"

namespace merovin {
namespace {

// One whole picture of the main form's scene at 688 x 502 with 4 samples and a shared depth and
// stencil buffer, as the view draws it, into an off-screen image.
void BM_ScenePicture(benchmark::State& state) {
  TQtClockTimer clockHost;
  TfrmMain form(clockHost.Clock());
  QOffscreenSurface surface;
  surface.setFormat(TViewport3D::DefaultFormat());
  surface.create();
  QOpenGLContext context;
  context.setFormat(TViewport3D::DefaultFormat());
  if (!context.create() || !context.makeCurrent(&surface)) {
    state.SkipWithError("no OpenGL 3.3 context");
    return;
  }
  QOpenGLFramebufferObjectFormat imageFormat;
  imageFormat.setSamples(4);
  imageFormat.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
  QOpenGLFramebufferObject image(688, 502, imageFormat);
  QOpenGLFunctions_3_3_Core gl;
  gl.initializeOpenGLFunctions();
  {
    TSceneRenderer sceneRenderer(gl);
    image.bind();
    for (auto _ : state) {
      sceneRenderer.RenderPicture(TakeSnapshot(form.Viewport3D1->Children(), claWhite), 688, 502);
      gl.glFinish();
    }
  }
  context.doneCurrent();
}
BENCHMARK(BM_ScenePicture)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace merovin

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
