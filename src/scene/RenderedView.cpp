#include "RenderedView.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QPainter>
#include <cmath>
#include <iostream>
#include <stdexcept>

#include "FailureReporter.h"
#include "QtMessageCapture.h"
#include "RenderDevice.h"

namespace merovin {

Q_LOGGING_CATEGORY(lcView, "merovin.view", QtInfoMsg)

namespace {

constexpr int kFailureMarginPx = 8;

// Device pixels that cover `logical` pixels at `ratio`: a pixel only partly covered counts whole,
// a product a rounding error above a whole number does not.
int CoveringPx(int logical, qreal ratio) {
  return static_cast<int>(std::ceil(logical * ratio - 1e-6));
}

void Tell(const QString& line) {
  std::cerr << qPrintable(QCoreApplication::applicationName()) << ": " << qPrintable(line) << '\n';
}

}  // namespace

QSurfaceFormat TRenderedView::DefaultFormat() {
  QSurfaceFormat format;
  format.setRenderableType(QSurfaceFormat::OpenGL);
  format.setVersion(3, 3);
  format.setProfile(QSurfaceFormat::CoreProfile);
  format.setDepthBufferSize(24);
  format.setSamples(4);
  format.setOption(QSurfaceFormat::ResetNotification);
  return format;
}

TRenderedView::TRenderedView(QWidget* parent, TFailureReporter* reporter,
                             const QSurfaceFormat& format)
    : QWidget(parent), m_reporter(reporter), m_format(format) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

TRenderedView::~TRenderedView() = default;

void TRenderedView::RequestRedraw() {
  m_upToDate = false;
  if (DeviceAvailable())
    update();
}

void TRenderedView::SetDrawingBudgetBytes(std::int64_t bytes) {
  m_budgetBytes = bytes;
  RequestRedraw();
}

void TRenderedView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  m_upToDate = false;
}

void TRenderedView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const qreal ratio = devicePixelRatioF();
  const QSize wantedPx(CoveringPx(width(), ratio), CoveringPx(height(), ratio));
  bool drawn = false;
  // A view squeezed to nothing has no aspect ratio; there is nothing to draw.
  if (DeviceAvailable() && !wantedPx.isEmpty() && (!m_upToDate || m_triedPx != wantedPx))
    drawn = Draw(wantedPx, ratio);
  if (!DeviceAvailable()) {
    PaintFailure(painter);
    return;
  }
  PaintPicture(painter);
  if (drawn) {
    qCDebug(lcView, "painted");
    emit PictureFinished();
  }
}

bool TRenderedView::Draw(QSize wantedPx, qreal ratio) {
  // A picture that failed is not tried again until something changes.
  m_upToDate = true;
  m_triedPx = wantedPx;
  bool drawn = false;
  // What the renderer throws is reported, and the last finished picture shows again.
  RunAtBoundary(m_reporter, [&] {
    // A device lost since the last picture is made anew, once per paint.
    for (int attempt = 0; attempt < 2 && !drawn; ++attempt) {
      if (!EnsureDevice())
        return;
      const std::optional<TDrawingPlan> plan = m_device->Draw(wantedPx, m_budgetBytes, m_image);
      if (!plan) {
        m_device.reset();
        continue;
      }
      drawn = true;
      m_imageForPx = wantedPx;
      m_imageRatio = ratio;
      m_image.setDevicePixelRatio(ratio * plan->SizePx.width() / wantedPx.width());
      if (!m_toldReduced && (plan->SizePx != wantedPx || plan->Samples < m_device->Samples())) {
        m_toldReduced = true;
        Tell(
            QStringLiteral("the 3D view of %1 x %2 pixels is drawn at %3 x %4 with %5 per pixel %6")
                .arg(wantedPx.width())
                .arg(wantedPx.height())
                .arg(plan->SizePx.width())
                .arg(plan->SizePx.height())
                .arg(plan->Samples == 1 ? QStringLiteral("1 sample")
                                        : QStringLiteral("%1 samples").arg(plan->Samples))
                .arg(DrawingLimitReason(wantedPx, m_device->Samples(), *plan,
                                        {m_device->MaxSidePx(), m_budgetBytes})));
      }
    }
  });
  return drawn;
}

bool TRenderedView::EnsureDevice() {
  if (m_device)
    return true;
  // What Qt says about a device that fails is folded into the one line GiveUp writes.
  TQtMessageCapture qtMessages;
  try {
    m_device = std::make_unique<TRenderDevice>(
        *this, screen(), m_format,
        [this](QOpenGLFunctions_3_3_Core& gl) { return MakeRenderer(gl); });
  } catch (const std::runtime_error& error) {
    GiveUp(QString::fromUtf8(error.what()));
    qtMessages.Fold();
    return false;
  }
  return true;
}

void TRenderedView::GiveUp(const QString& found) {
  m_failure = QStringLiteral("The 3D view needs OpenGL %1.%2 core; %3")
                  .arg(m_format.majorVersion())
                  .arg(m_format.minorVersion())
                  .arg(found);
  // The parent's background shows in the view's place from now on, under the reason.
  setAttribute(Qt::WA_OpaquePaintEvent, false);
  update();
  Tell(m_failure.left(1).toLower() + m_failure.mid(1));
  for (const auto change : {QAccessible::NameChanged, QAccessible::DescriptionChanged}) {
    QAccessibleEvent event(this, change);
    QAccessible::updateAccessibility(&event);
  }
  emit DeviceFailed();
}

void TRenderedView::PaintPicture(QPainter& painter) {
  const QSizeF coveredLogical = QSizeF(m_imageForPx) / m_imageRatio;
  // Before the first picture, or when the last one was drawn for a smaller view.
  if (m_image.isNull() || coveredLogical.width() < width() || coveredLogical.height() < height())
    painter.fillRect(rect(), palette().window());
  if (m_image.isNull())
    return;
  if (m_image.size() == m_imageForPx) {
    painter.drawImage(QPointF(0, 0), m_image);
  } else {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(QPointF(0, 0), coveredLogical), m_image);
  }
}

void TRenderedView::PaintFailure(QPainter& painter) {
  const QRect area = rect().adjusted(kFailureMarginPx, 0, -kFailureMarginPx, 0);
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(area, Qt::AlignCenter,
                   fontMetrics().elidedText(m_failure, Qt::ElideRight, area.width()));
}

}  // namespace merovin
