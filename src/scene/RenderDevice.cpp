#include "RenderDevice.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <algorithm>
#include <stdexcept>
#include <utility>

#include "SurfacelessContext.h"
#include "ViewLog.h"

namespace merovin {

namespace {

QString VersionText(const QSurfaceFormat& format) {
  return QStringLiteral("OpenGL %1.%2").arg(format.majorVersion()).arg(format.minorVersion());
}

[[noreturn]] void Refuse(const QString& found) {
  throw std::runtime_error(found.simplified().toStdString());
}

// The format of the surface a context is made current on. Nothing is drawn on it: where GLX lets a
// surface differ from its context, one without samples and depth spares the driver a multisampled
// drawable, which took llvmpipe longer to make current than the framebuffers take to make. EGL
// (Wayland) wants the context's own configuration.
QSurfaceFormat SurfaceFormat(QOpenGLContext& context) {
  QSurfaceFormat format = context.format();
#if QT_CONFIG(xcb_glx_plugin)
  if (context.nativeInterface<QNativeInterface::QGLXContext>() != nullptr) {
    format.setSamples(0);
    format.setDepthBufferSize(0);
    format.setStencilBufferSize(0);
  }
#endif
  return format;
}

// What a context lacks for `format`: "found OpenGL 2.1"; empty where it has all.
QString TooOld(const QOpenGLContext& context, const QSurfaceFormat& format) {
  const QSurfaceFormat actual = context.format();
  if (std::pair(actual.majorVersion(), actual.minorVersion()) <
      std::pair(format.majorVersion(), format.minorVersion())) {
    //: %1: the OpenGL version found, e.g. "OpenGL 2.1".
    return QCoreApplication::translate("RenderDevice", "found %1").arg(VersionText(actual));
  }
  return {};
}

QString CannotDraw(const QOpenGLContext& context) {
  return QCoreApplication::translate("RenderDevice", "found %1, but could not draw with it")
      .arg(VersionText(context.format()));
}

int Integer(QOpenGLFunctions_3_3_Core& gl, GLenum name) {
  GLint value = 0;
  gl.glGetIntegerv(name, &value);
  return value;
}

}  // namespace

std::unique_ptr<QOpenGLContext> TRenderDevice::MakeContext(const QSurfaceFormat& format) {
  // What was tried before the platform's own.
  QString tried;
  // The offscreen platform stands for no display: its own OpenGL would take an X server.
  if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
    try {
      std::unique_ptr<QOpenGLContext> context = MakeSurfacelessContext(format);
      const QString old = TooOld(*context, format);
      if (old.isEmpty()) {
        qCDebug(lcView, "context");
        return context;
      }
      //: %1: what was found there, e.g. "found OpenGL 2.1".
      tried = QCoreApplication::translate("RenderDevice", "EGL's surfaceless platform %1").arg(old);
    } catch (const std::runtime_error& error) {
      tried = QString::fromUtf8(error.what());
    }
  }
  const auto afterTried = [&tried](const QString& found) {
    //: %1: what an earlier way gave; %2: what the platform's own gave.
    return tried.isEmpty()
               ? found
               : QCoreApplication::translate("RenderDevice", "%1, and %2").arg(tried, found);
  };
  auto context = std::make_unique<QOpenGLContext>();
  context->setFormat(format);
  if (!context->create())
    Refuse(
        afterTried(QCoreApplication::translate("RenderDevice", "the platform offers no OpenGL")));
  qCDebug(lcView, "context");
  if (const QString old = TooOld(*context, format); !old.isEmpty())
    Refuse(afterTried(old));
  return context;
}

std::unique_ptr<QOffscreenSurface> TRenderDevice::MakeSurface(QOpenGLContext& context,
                                                              QScreen* screen) {
  auto surface = std::make_unique<QOffscreenSurface>(screen);
  surface->setFormat(SurfaceFormat(context));
  surface->create();
  if (!surface->isValid())
    Refuse(CannotDraw(context));
  return surface;
}

TRenderDevice::TRenderDevice(std::unique_ptr<QOpenGLContext> context, QOffscreenSurface& surface,
                             const QSurfaceFormat& format, const TMakeRenderer& makeRenderer)
    : m_context(context ? context.release() : MakeContext(format).release()), m_surface(surface) {
  try {
    Open(format, makeRenderer);
  } catch (...) {
    if (QOpenGLContext::currentContext() == m_context)
      m_context->doneCurrent();
    m_context->deleteLater();
    throw;
  }
  m_releaseBeforeContextGoes =
      QObject::connect(m_context, &QOpenGLContext::aboutToBeDestroyed, [this] { ReleaseGl(); });
}

void TRenderDevice::Open(const QSurfaceFormat& format, const TMakeRenderer& makeRenderer) {
  const QSurfaceFormat actual = m_context->format();
  if (!m_context->makeCurrent(&m_surface))
    Refuse(CannotDraw(*m_context));
  qCDebug(lcView, "current");
  try {
    m_gl.emplace();
    if (!m_gl->initializeOpenGLFunctions())
      throw std::runtime_error(
          QCoreApplication::translate("RenderDevice", "its functions could not be resolved")
              .toStdString());
    m_samples = std::clamp(Integer(*m_gl, GL_MAX_SAMPLES), 1, std::max(format.samples(), 1));
    // The colour image is a texture, the depth a renderbuffer, and both are drawn through the
    // viewport.
    GLint viewport[2] = {};
    m_gl->glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
    m_maxSidePx = std::min({Integer(*m_gl, GL_MAX_RENDERBUFFER_SIZE),
                            Integer(*m_gl, GL_MAX_TEXTURE_SIZE), viewport[0], viewport[1]});
    m_renderer = makeRenderer(*m_gl);
  } catch (const std::exception& error) {
    //: %1: the OpenGL version found, e.g. "OpenGL 4.5"; %2: why it cannot serve.
    Refuse(QCoreApplication::translate("RenderDevice", "found %1, but %2")
               .arg(VersionText(actual), QString::fromUtf8(error.what()).trimmed()));
  }
  m_context->doneCurrent();
  qCDebug(lcView, "device");
}

TRenderDevice::~TRenderDevice() {
  QObject::disconnect(m_releaseBeforeContextGoes);
  ReleaseGl();
  if (m_context)
    m_context->deleteLater();
}

void TRenderDevice::ReleaseGl() {
  if (!m_renderer && !m_framebuffers.Resolved && !m_kept.Resolved && !m_gl)
    return;
  // A lost context cannot be made current; its objects then go with it.
  const bool current = m_context && m_context->makeCurrent(&m_surface);
  m_renderer.reset();
  m_framebuffers = {};
  m_kept = {};
  // The entry points share the context's own, which it frees only while they are in use nowhere.
  m_gl.reset();
  if (current)
    m_context->doneCurrent();
}

std::optional<TDrawingPlan> TRenderDevice::Draw(const std::any& scene, QSize wantedPx, int samples,
                                                bool moving, std::int64_t budgetBytes,
                                                QImage& image, QImage& room) {
  if (!m_context || !m_renderer || !m_context->makeCurrent(&m_surface))
    return std::nullopt;
  const struct TDoneCurrent {
    QOpenGLContext& context;
    ~TDoneCurrent() { context.doneCurrent(); }
  } done{*m_context};
  const TDrawingPlan picture =
      PlanDrawing(wantedPx, std::min(samples, m_samples), {m_maxSidePx, budgetBytes});
  // A picture at rest, and a moving one at its size, get framebuffers of their own size: a
  // scissored clear costs llvmpipe more than the clear of a whole framebuffer.
  const bool sizeChanging = moving && wantedPx != m_restingPx;
  if (!moving)
    m_restingPx = wantedPx;
  TDrawingPlan plan = picture;
  if (sizeChanging) {
    plan = MakeRoom(picture, budgetBytes);
  } else {
    MakeFramebuffers(picture);
    plan = m_framebuffers.Made;
  }
  QOpenGLFramebufferObject* const drawn = m_framebuffers.Drawn.get();
  QOpenGLFramebufferObject* const resolved = m_framebuffers.Resolved.get();
  const int widthPx = plan.SizePx.width(), heightPx = plan.SizePx.height();
  (drawn != nullptr ? drawn : resolved)->bind();
  // In a room the picture takes the framebuffers' lower left corner; nothing touches the rest.
  const bool inRoom = m_framebuffers.Made.SizePx != plan.SizePx;
  if (inRoom) {
    m_gl->glEnable(GL_SCISSOR_TEST);
    m_gl->glScissor(0, 0, widthPx, heightPx);
  }
  m_renderer->Render(scene, widthPx, heightPx);
  if (inRoom)
    m_gl->glDisable(GL_SCISSOR_TEST);
  qCDebug(lcView, "drawn");
  if (drawn != nullptr) {
    const QRect drawnPart(0, 0, widthPx, heightPx);
    QOpenGLFramebufferObject::blitFramebuffer(resolved, drawnPart, drawn, drawnPart);
    qCDebug(lcView, "resolved");
  }
  resolved->bind();
  // In a room the picture is read back into an image as large as the framebuffers, of which it is
  // the upper left part, so that no image is made anew for every size either.
  const QSize imagePx = inRoom ? m_framebuffers.Made.SizePx : plan.SizePx;
  if (image.size() != imagePx)
    image = QImage(imagePx, QImage::Format_RGB32);
  m_gl->glPixelStorei(GL_PACK_ROW_LENGTH, inRoom ? imagePx.width() : 0);
  // The picture is drawn top row first, so the rows arrive in the image's order.
  m_gl->glReadPixels(0, 0, widthPx, heightPx, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, image.bits());
  m_gl->glPixelStorei(GL_PACK_ROW_LENGTH, 0);
  resolved->release();
  qCDebug(lcView, "read");
  // A reset while drawing leaves nothing worth showing.
  if (!m_context->isValid())
    return std::nullopt;
  room = {};
  if (inRoom) {
    room = std::move(image);
    image = QImage(room.bits(), widthPx, heightPx, room.bytesPerLine(), QImage::Format_RGB32);
  }
  return plan;
}

TDrawingPlan TRenderDevice::MakeRoom(const TDrawingPlan& picture, std::int64_t budgetBytes) {
  const auto roomSide = [this](int sidePx) {
    return std::min((sidePx + kRoomStepPx - 1) / kRoomStepPx * kRoomStepPx, m_maxSidePx);
  };
  TDrawingPlan room{{roomSide(picture.SizePx.width()), roomSide(picture.SizePx.height())},
                    picture.Samples};
  if (DrawingBytes(room) > budgetBytes)
    room = picture;
  MakeFramebuffers(room);
  if (m_framebuffers.Made.SizePx == room.SizePx)
    return {picture.SizePx, m_framebuffers.Made.Samples};
  // The device refused framebuffers of that size: the picture takes what it could make instead.
  if (room != picture)
    MakeFramebuffers(picture);
  return m_framebuffers.Made;
}

void TRenderDevice::MakeFramebuffers(const TDrawingPlan& asked) {
  if (m_framebuffers.Resolved && m_framebuffers.Asked == asked)
    return;
  if (m_kept.Resolved && m_kept.Asked == asked) {
    std::swap(m_framebuffers, m_kept);
    return;
  }
  m_kept = {};
  if (m_framebuffers.Resolved && m_framebuffers.Asked.SizePx == asked.SizePx)
    m_kept = std::exchange(m_framebuffers, {});
  m_framebuffers = {};
  for (TDrawingPlan plan = asked;;) {
    QOpenGLFramebufferObjectFormat format;
    format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
    TFramebuffers made{asked, plan, nullptr, nullptr};
    if (plan.Samples > 1) {
      format.setSamples(plan.Samples);
      made.Drawn = std::make_unique<QOpenGLFramebufferObject>(plan.SizePx, format);
      made.Resolved = std::make_unique<QOpenGLFramebufferObject>(plan.SizePx);
    } else {
      made.Resolved = std::make_unique<QOpenGLFramebufferObject>(plan.SizePx, format);
    }
    if ((!made.Drawn || made.Drawn->isValid()) && made.Resolved->isValid()) {
      m_framebuffers = std::move(made);
      break;
    }
    made = {};
    // What the device refuses may be what the kept ones hold.
    m_kept = {};
    const TDrawingPlan cheaper = CheaperDrawing(plan);
    if (cheaper == plan)
      throw std::runtime_error(
          QCoreApplication::translate("RenderDevice",
                                      "the 3D device could not make even a one-pixel framebuffer")
              .toStdString());
    plan = cheaper;
  }
  qCDebug(lcView, "framebuffers");
}

}  // namespace merovin
