#pragma once

#include <QImage>
#include <QMetaObject>
#include <QOpenGLFunctions_3_3_Core>
#include <QPointer>
#include <QSurfaceFormat>
#include <any>
#include <memory>
#include <optional>

#include "DrawingPlan.h"
#include "Renderer.h"

class QOffscreenSurface;
class QOpenGLContext;
class QOpenGLFramebufferObject;
class QScreen;

namespace merovin {

// The OpenGL device a view draws with on its render thread: a context on an off-screen surface, the
// view's renderer and the framebuffers it draws into. Made, used and destroyed on that thread; the
// surface alone is the GUI thread's. Its GL objects go with the context current, before the
// context goes, however it goes: with the device, or taken away by the driver or anyone else.
class TRenderDevice {
 public:
  // A context of `format`, of its version at least, made on the calling thread. Throws
  // std::runtime_error saying what was found when the platform offers none.
  static std::unique_ptr<QOpenGLContext> MakeContext(const QSurfaceFormat& format);
  // On the GUI thread, which alone may make and destroy it: the surface that contexts like
  // `context` draw with, on `screen`. Throws std::runtime_error when there is none.
  static std::unique_ptr<QOffscreenSurface> MakeSurface(QOpenGLContext& context, QScreen* screen);

  // Takes `context`, or makes one of `format` without it, on `surface`, and the renderer with the
  // context current. Throws std::runtime_error saying what was found when the device cannot serve.
  TRenderDevice(std::unique_ptr<QOpenGLContext> context, QOffscreenSurface& surface,
                const QSurfaceFormat& format, const TMakeRenderer& makeRenderer);
  ~TRenderDevice();
  TRenderDevice(const TRenderDevice&) = delete;
  TRenderDevice& operator=(const TRenderDevice&) = delete;

  // Samples per pixel that a picture gets where memory allows: as many as asked that the device
  // offers.
  int Samples() const { return m_samples; }
  int MaxSidePx() const { return m_maxSidePx; }
  // Null once the context has gone.
  TRenderer* Renderer() const { return m_renderer.get(); }

  // Draws one picture of `scene` at wantedPx device pixels with up to `samples` per pixel, or
  // fewer within `budgetBytes` (the returned plan tells), into `image`, which may be given as
  // `room` from before; a `moving` one is drawn again once the frame rests. Where `room` comes
  // back set, `image` is the part of it that holds the picture, and lives no longer than it.
  // Nothing when the device is lost or gone: it must then be made anew.
  std::optional<TDrawingPlan> Draw(const std::any& scene, QSize wantedPx, int samples, bool moving,
                                   std::int64_t budgetBytes, QImage& image, QImage& room);

 private:
  void Open(const QSurfaceFormat& format, const TMakeRenderer& makeRenderer);
  void ReleaseGl();
  // Framebuffers with room for `picture`, their sides grown in steps of kRoomStepPx within
  // `budgetBytes`, so that a window whose size keeps changing does not have them made anew for
  // every size of its moving pictures; returns the plan the picture is drawn with in them.
  TDrawingPlan MakeRoom(const TDrawingPlan& picture, std::int64_t budgetBytes);
  void MakeFramebuffers(const TDrawingPlan& asked);
  static constexpr int kRoomStepPx = 256;

  QPointer<QOpenGLContext> m_context;
  QOffscreenSurface& m_surface;
  QMetaObject::Connection m_releaseBeforeContextGoes;
  std::optional<QOpenGLFunctions_3_3_Core> m_gl;
  std::unique_ptr<TRenderer> m_renderer;
  struct TFramebuffers {
    TDrawingPlan Asked;
    TDrawingPlan Made;                                // cheaper than asked where the device refused
    std::unique_ptr<QOpenGLFramebufferObject> Drawn;  // where there are several samples
    std::unique_ptr<QOpenGLFramebufferObject> Resolved;
  };
  TFramebuffers m_framebuffers;
  // Those of the other plan with the same room: a moving frame and a resting one ask for pictures
  // with one sample and with all in turn, and making framebuffers at 4K takes longer than a
  // moving picture.
  TFramebuffers m_kept;
  int m_samples = 1;
  int m_maxSidePx = 0;
  // The size of the last picture drawn at rest.
  QSize m_restingPx;
};

}  // namespace merovin
