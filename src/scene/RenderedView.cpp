#include "RenderedView.h"

#include <QCoreApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QPainter>
#include <QScopeGuard>
#include <algorithm>
#include <iostream>
#include <stdexcept>

#include "FailureReporter.h"
#include "QtMessageCapture.h"

namespace merovin {

Q_LOGGING_CATEGORY(lcView, "merovin.view", QtInfoMsg)

namespace {

QString VersionText(const QSurfaceFormat& format) {
  return QStringLiteral("OpenGL %1.%2").arg(format.majorVersion()).arg(format.minorVersion());
}

}  // namespace

QSurfaceFormat TRenderedView::DefaultFormat() {
  QSurfaceFormat format;
  format.setRenderableType(QSurfaceFormat::OpenGL);
  format.setVersion(3, 3);
  format.setProfile(QSurfaceFormat::CoreProfile);
  format.setDepthBufferSize(24);
  format.setSamples(4);
  return format;
}

TRenderedView::TRenderedView(QWidget* parent, const QSurfaceFormat& format)
    : QWidget(parent), m_format(format) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

TRenderedView::~TRenderedView() {
  if (m_deviceInitialized && m_context->makeCurrent(m_surface.get())) {
    m_multisampled.reset();
    m_resolved.reset();
    m_context->doneCurrent();
  }
}

void TRenderedView::ReleaseDeviceNow() {
  if (m_deviceInitialized && m_context->makeCurrent(m_surface.get())) {
    ReleaseDevice();
    m_context->doneCurrent();
  }
}

void TRenderedView::paintEvent(QPaintEvent*) {
  if (!EnsureDevice())
    return;
  const qreal ratio = devicePixelRatioF();
  const int widthPx = static_cast<int>(width() * ratio);
  const int heightPx = static_cast<int>(height() * ratio);
  // A view squeezed to nothing has no aspect ratio; there is nothing to draw.
  if (widthPx <= 0 || heightPx <= 0)
    return;
  bool finished = false;
  // A lost device, or a frame that failed and was reported, shows the last finished image again.
  RunAtBoundary(dynamic_cast<TFailureReporter*>(QCoreApplication::instance()), [&] {
    if (!m_context->isValid() || !m_context->makeCurrent(m_surface.get()))
      return;
    const struct TDoneCurrent {
      QOpenGLContext& context;
      ~TDoneCurrent() { context.doneCurrent(); }
    } done{*m_context};
    RenderInto(m_image, widthPx, heightPx);
    m_image.setDevicePixelRatio(ratio);
    finished = true;
  });
  if (m_image.isNull())
    return;
  QPainter(this).drawImage(QPoint(0, 0), m_image);
  if (finished)
    emit FrameFinished();
}

bool TRenderedView::EnsureDevice() {
  if (m_deviceInitialized || !m_deviceAvailable)
    return m_deviceAvailable;
  // What Qt says about a device that fails is folded into the one line GiveUp writes.
  TQtMessageCapture qtMessages;
  const auto foldOnFailure = qScopeGuard([&] {
    if (!m_deviceAvailable)
      qtMessages.Fold();
  });
  m_context = std::make_unique<QOpenGLContext>();
  m_context->setFormat(m_format);
  if (!m_context->create()) {
    GiveUp(QStringLiteral("the platform offers no OpenGL"));
    return false;
  }
  qCDebug(lcView, "context");
  const QSurfaceFormat actual = m_context->format();
  if (std::pair(actual.majorVersion(), actual.minorVersion()) <
      std::pair(m_format.majorVersion(), m_format.minorVersion())) {
    GiveUp(QStringLiteral("found %1").arg(VersionText(actual)));
    return false;
  }
  m_surface = std::make_unique<QOffscreenSurface>(screen());
  m_surface->setFormat(actual);
  m_surface->create();
  if (!m_surface->isValid() || !m_context->makeCurrent(m_surface.get())) {
    GiveUp(QStringLiteral("found %1, but could not draw with it").arg(VersionText(actual)));
    return false;
  }
  qCDebug(lcView, "current");
  m_deviceInitialized = true;
  try {
    if (!m_gl.initializeOpenGLFunctions())
      throw std::runtime_error("its functions could not be resolved");
    GLint maxSamples = 0;
    m_gl.glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    m_samples = std::min(m_format.samples(), static_cast<int>(maxSamples));
    InitializeDevice(m_gl);
  } catch (const std::exception& error) {
    ReleaseDevice();
    m_context->doneCurrent();
    m_deviceInitialized = false;
    GiveUp(QStringLiteral("found %1, but %2")
               .arg(VersionText(actual), QString::fromUtf8(error.what()).trimmed()));
    return false;
  }
  m_context->doneCurrent();
  qCDebug(lcView, "device");
  return true;
}

void TRenderedView::GiveUp(const QString& reason) {
  m_deviceAvailable = false;
  // The parent's background shows in the view's place from now on, this paint's area included.
  setAttribute(Qt::WA_OpaquePaintEvent, false);
  update();
  // Nothing is reported in the window; whoever started the program from a terminal learns why.
  std::cerr << qPrintable(QCoreApplication::applicationName())
            << ": no 3D view: " << qPrintable(VersionText(m_format)) << " core was asked for; "
            << qPrintable(reason.simplified()) << '\n';
}

void TRenderedView::RenderInto(QImage& image, int widthPx, int heightPx) {
  const QSize size(widthPx, heightPx);
  if (!m_resolved || m_resolved->size() != size) {
    m_multisampled.reset();
    m_resolved.reset();
    QOpenGLFramebufferObjectFormat drawn;
    drawn.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
    if (m_samples > 1) {
      drawn.setSamples(m_samples);
      m_multisampled = std::make_unique<QOpenGLFramebufferObject>(size, drawn);
      m_resolved = std::make_unique<QOpenGLFramebufferObject>(size);
    } else {
      m_resolved = std::make_unique<QOpenGLFramebufferObject>(size, drawn);
    }
    qCDebug(lcView, "framebuffers");
  }
  QOpenGLFramebufferObject& target = m_multisampled ? *m_multisampled : *m_resolved;
  target.bind();
  RenderFrame(widthPx, heightPx);
  qCDebug(lcView, "drawn");
  if (m_multisampled)
    QOpenGLFramebufferObject::blitFramebuffer(m_resolved.get(), m_multisampled.get());
  m_resolved->bind();
  if (image.size() != size)
    image = QImage(size, QImage::Format_RGB32);
  // The frame is drawn top row first (see RenderFrame), so the rows arrive in the image's order.
  m_gl.glReadPixels(0, 0, widthPx, heightPx, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, image.bits());
  m_resolved->release();
}

}  // namespace merovin
