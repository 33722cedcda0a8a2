#include "SurfacelessContext.h"

#include <QtGui/private/qeglconvenience_p.h>
#include <QtGui/private/qeglplatformcontext_p.h>
#include <QtGui/private/qopenglcontext_p.h>
#include <QCoreApplication>
#include <stdexcept>

namespace merovin {

namespace {

// Qt's own EGL context, as its EGL platforms make it. It draws only into framebuffers of its own,
// so it never needs a surface, and no platform window has one to give.
class TSurfacelessContext final : public QEGLPlatformContext {
 public:
  TSurfacelessContext(const QSurfaceFormat& format, EGLDisplay display, EGLConfig config)
      : QEGLPlatformContext(format, nullptr, display, &config) {}

 private:
  EGLSurface eglSurfaceForPlatformSurface(QPlatformSurface* /*surface*/) override {
    return EGL_NO_SURFACE;
  }
};

[[noreturn]] void Missing(const char* what) {
  throw std::runtime_error(QCoreApplication::translate("SurfacelessContext", what).toStdString());
}

// Stays initialised, as a platform's display does, for the contexts made after this one.
EGLDisplay SurfacelessDisplay() {
  if (!q_hasEglExtension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless"))
    Missing(QT_TRANSLATE_NOOP("SurfacelessContext", "EGL has no surfaceless platform"));
  const auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
      eglGetProcAddress("eglGetPlatformDisplayEXT"));
  const EGLDisplay display =
      getPlatformDisplay != nullptr
          ? getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)
          : EGL_NO_DISPLAY;
  if (display == EGL_NO_DISPLAY || eglInitialize(display, nullptr, nullptr) == EGL_FALSE)
    Missing(QT_TRANSLATE_NOOP("SurfacelessContext", "EGL's surfaceless platform did not start"));
  if (!q_hasEglExtension(display, "EGL_KHR_surfaceless_context"))
    Missing(QT_TRANSLATE_NOOP(
        "SurfacelessContext",
        "EGL's surfaceless platform cannot make a context current without a surface"));
  return display;
}

}  // namespace

std::unique_ptr<QOpenGLContext> MakeSurfacelessContext(const QSurfaceFormat& format) {
  const EGLDisplay display = SurfacelessDisplay();
  const EGLConfig config = q_configFromGLFormat(display, format, false, EGL_PBUFFER_BIT);
  if (config == nullptr)
    Missing(QT_TRANSLATE_NOOP("SurfacelessContext",
                              "EGL's surfaceless platform has no configuration for it"));
  auto context = std::make_unique<QOpenGLContext>();
  context->setFormat(format);
  // The context owns its platform's half from here on, as one made by the platform would.
  QOpenGLContextPrivate::get(context.get())
      ->adopt(std::make_unique<TSurfacelessContext>(format, display, config).release());
  if (!context->isValid())
    Missing(QT_TRANSLATE_NOOP("SurfacelessContext", "EGL's surfaceless platform offers none"));
  return context;
}

}  // namespace merovin
