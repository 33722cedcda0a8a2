#include "RenderedView.h"

#include <QAccessible>
#include <QBackingStore>
#include <QChildEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QPaintEngine>
#include <QPainter>
#include <QWindow>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "FailureReporter.h"
#include "ProgramLine.h"
#include "QtMessageCapture.h"
#include "RenderDevice.h"
#include "RenderLoop.h"

namespace merovin {

Q_LOGGING_CATEGORY(lcView, "merovin.view", QtInfoMsg)

namespace {

constexpr int kFailureMarginPx = 8;
// The largest view whose resize waits for its picture: about 40 ms with four samples on a CPU.
constexpr std::int64_t kLargestWaitedResizePx = 2'000'000;

// Device pixels that cover `logical` pixels at `ratio`: a pixel only partly covered counts whole,
// a product a rounding error above a whole number does not.
int CoveringPx(int logical, qreal ratio) {
  return static_cast<int>(std::ceil(logical * ratio - 1e-6));
}

void Tell(const QString& line) {
  TellLine(QCoreApplication::applicationName().toStdString(), line.toStdString());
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
  if (PresentsThroughItsOwnBuffer()) {
    setAttribute(Qt::WA_NativeWindow);
    setAttribute(Qt::WA_PaintOnScreen);
  }
  m_renderThread.setObjectName(QStringLiteral("merovin render"));
  m_restTimer.setSingleShot(true);
  m_restTimer.setInterval(kRestMs);
  connect(&m_restTimer, &QTimer::timeout, this, &TRenderedView::Rest);
}

TRenderedView::~TRenderedView() {
  if (m_loop) {
    // The device goes on its own thread, with its context current, after the picture drawn now.
    QMetaObject::invokeMethod(
        m_loop.get(), [loop = m_loop.get()] { loop->Release(); }, Qt::BlockingQueuedConnection);
    m_renderThread.quit();
    m_renderThread.wait();
  }
}

void TRenderedView::RequestRedraw() {
  // The first picture is drawn in full, however its parts were asked for.
  const bool inQuickSuccession =
      m_sinceRequest.isValid() && m_sinceRequest.elapsed() < m_restTimer.interval();
  m_motion.Asked = !m_image.isNull() && (inQuickSuccession || m_fullPictureMs > kSlowPictureMs);
  m_sinceRequest.start();
  m_restTimer.start();
  m_upToDate = false;
  AskForPicture();
}

void TRenderedView::MotionEnded() {
  if (m_restTimer.isActive())
    Rest();
}

void TRenderedView::Rest() {
  m_restTimer.stop();
  m_motion.Asked = false;
  if (m_motion.Shown)
    AskForFullPicture();
}

void TRenderedView::AskForPicture() {
  // Ordered from the event loop, not from a paint: a paint would show the last picture again for
  // nothing, which at 4K costs the GUI thread as much as a dial's dozen repaints. While a picture
  // is drawn, its arrival orders the next.
  if (DeviceAvailable() && !m_ordered && !m_orderPosted) {
    m_orderPosted = true;
    QMetaObject::invokeMethod(this, "OrderLatest", Qt::QueuedConnection);
  }
}

void TRenderedView::AskForFullPicture() {
  m_upToDate = false;
  AskForPicture();
}

void TRenderedView::OrderLatest() {
  m_orderPosted = false;
  // A picture waiting for its paint is shown first: that paint orders the next (Qt sends paints
  // after other events).
  if (m_ordered || m_arrived || m_upToDate || !DeviceAvailable() || !isVisible())
    return;
  // The first picture and a new size are the paint's, which may wait for them.
  if (m_image.isNull() || WantedPx() != m_triedPx) {
    update();
    return;
  }
  OrderAt(m_triedPx);
}

QSize TRenderedView::WantedPx() const {
  const qreal ratio = devicePixelRatioF();
  return {CoveringPx(width(), ratio), CoveringPx(height(), ratio)};
}

void TRenderedView::OrderAt(QSize wantedPx) {
  // A picture that failed is not tried again until something changes.
  m_upToDate = true;
  m_triedPx = wantedPx;
  m_orderedPx = wantedPx;
  m_orderedRatio = devicePixelRatioF();
  Order();
}

void TRenderedView::SetDrawingBudgetBytes(std::int64_t bytes) {
  m_budgetBytes = bytes;
  RequestRedraw();
}

void TRenderedView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  m_upToDate = false;
}

QPaintEngine* TRenderedView::paintEngine() const {
  // Painted into a buffer of its own (or, failing, into the window's like any widget).
  return testAttribute(Qt::WA_PaintOnScreen) ? nullptr : QWidget::paintEngine();
}

void TRenderedView::childEvent(QChildEvent* event) {
  QWidget::childEvent(event);
  if (event->added() && event->child()->isWidgetType() && testAttribute(Qt::WA_PaintOnScreen)) {
    // The window would flush a child of its own accord into the view's window, over the picture.
    static_cast<QWidget*>(event->child())->setAttribute(Qt::WA_DontShowOnScreen);
    event->child()->installEventFilter(this);
  }
}

bool TRenderedView::eventFilter(QObject* watched, QEvent* event) {
  // The window does not draw the view's children: the view draws them over its picture.
  if (watched->parent() == this && watched->isWidgetType()) {
    switch (event->type()) {
      case QEvent::Show:
      case QEvent::Hide:
      case QEvent::Move:
      case QEvent::Resize:
        update();
        break;
      default:
        break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TRenderedView::paintEvent(QPaintEvent* event) {
  // A grab (QWidget::grab, render) paints through Qt's redirection, whole, and draws the children
  // itself; the window paints a view with a buffer of its own only through that buffer.
  const bool intoOwnBuffer = testAttribute(Qt::WA_PaintOnScreen) && redirected(nullptr) == nullptr;
  const QSize wantedPx = WantedPx();
  bool arrived = false;
  // A view squeezed to nothing has no aspect ratio; there is nothing to draw.
  if (DeviceAvailable() && !wantedPx.isEmpty()) {
    // As a window is shown, or resized to a size drawn in a few tens of milliseconds, its paint
    // waits for the picture of its new size, so that the view never shows undrawn or stale. A
    // larger view would hold the window too long: the last picture shows at its own size until
    // the new one arrives. Otherwise what is asked while a picture is drawn waits for it, and the
    // next order takes the latest state.
    const bool resized = m_triedPx != wantedPx;
    const bool waits =
        m_image.isNull() ||
        (resized && std::int64_t{wantedPx.width()} * wantedPx.height() <= kLargestWaitedResizePx);
    if (waits)
      WaitForPicture();
    // What arrived is shown before the next order, which then draws into the picture it replaces:
    // a new image costs its first read-back its page faults, about 80 ms at 4K.
    arrived = ShowArrived();
    if (!m_ordered && (!m_upToDate || resized)) {
      OrderAt(wantedPx);
      if (waits) {
        WaitForPicture();
        arrived = ShowArrived() || arrived;
      }
    }
  }
  if (!DeviceAvailable()) {
    m_arrived.reset();
    m_unpainted = {};
    // A failure found in a paint into the own buffer shows at the next, into the window's.
    if (!intoOwnBuffer) {
      QPainter painter(this);
      PaintFailure(painter);
    }
    return;
  }
  m_finishPending = ShowArrived() || arrived || m_finishPending;
  if (intoOwnBuffer) {
    Present(event->region());
  } else {
    QPainter painter(this);
    // Only a paint into the window's buffer is spread: a grab wants the whole view at once.
    QBackingStore* store = backingStore();
    const QPaintEngine* engine = painter.paintEngine();
    if (store != nullptr && engine != nullptr && engine->paintDevice() == store->paintDevice()) {
      PaintInBands(event->region(), [&](const QRegion& band) {
        painter.save();
        painter.setClipRegion(band);
        PaintPicture(painter);
        painter.restore();
      });
    } else {
      PaintPicture(painter);
    }
  }
  if (m_finishPending && m_unpainted.isEmpty()) {
    m_finishPending = false;
    qCDebug(lcView, "painted");
    emit PictureFinished();
  }
}

bool TRenderedView::PresentsThroughItsOwnBuffer() {
  return QGuiApplication::platformName() == QLatin1String("xcb");
}

void TRenderedView::Present(const QRegion& asked) {
  QWindow* window = windowHandle();
  if (!m_store || m_store->window() != window)
    m_store = std::make_unique<QBackingStore>(window);
  if (m_store->size() != size())
    m_store->resize(size());
  // Qt leaves out of the paint what an opaque child covers, which it would draw itself.
  const QList<QWidget*> shownChildren = ShownChildren();
  QRegion children;
  for (const QWidget* child : shownChildren)
    children += child->geometry();
  // A band is the X server's to read once flushed; the next band's memory is not, so painting
  // goes on without waiting for the server.
  const QRegion painted =
      PaintInBands(asked | (children & asked.boundingRect()), [&](const QRegion& band) {
        m_store->beginPaint(band);
        {
          QPainter painter(m_store->paintDevice());
          painter.setClipRegion(band);
          PaintPicture(painter);
          PaintChildren(painter, band, shownChildren);
        }
        m_store->endPaint();
      });
  m_store->flush(painted);
}

QRegion TRenderedView::PaintInBands(const QRegion& asked,
                                    const std::function<void(const QRegion&)>& paintBand) {
  const QRect bounds = asked.boundingRect();
  const qreal ratio = devicePixelRatioF();
  // Logical rows, each across the view's whole width.
  const int bandRows = std::max(
      1, static_cast<int>(kPaintBandPx / (std::max(1, CoveringPx(width(), ratio)) * ratio)));
  QElapsedTimer spent;
  spent.start();
  QRegion painted;
  int top = bounds.top();
  while (top <= bounds.bottom()) {
    const QRegion band = asked & QRect(bounds.left(), top, bounds.width(), bandRows);
    paintBand(band);
    painted += band;
    top += bandRows;
    if (spent.elapsed() >= m_paintBudgetMs)
      break;
  }
  m_rowsPerPaint = std::max(bandRows, top - bounds.top());
  m_unpainted = ((m_unpainted | asked) & rect()) - painted;
  if (!m_unpainted.isEmpty() && !std::exchange(m_restPosted, true))
    QMetaObject::invokeMethod(this, "PaintRest", Qt::QueuedConnection);
  return painted;
}

QList<QWidget*> TRenderedView::ShownChildren() const {
  QList<QWidget*> shown;
  for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child->isVisible() && !child->isWindow())
      shown.append(child);
  }
  return shown;
}

void TRenderedView::PaintChildren(QPainter& painter, const QRegion& band,
                                  const QList<QWidget*>& children) {
  for (QWidget* child : children) {
    const QRegion source = (band & child->geometry()).translated(-child->pos());
    if (!source.isEmpty())
      child->render(&painter, child->pos() + source.boundingRect().topLeft(), source,
                    QWidget::DrawChildren);
  }
}

void TRenderedView::PaintRest() {
  m_restPosted = false;
  if (!isVisible()) {
    // Shown again, the view is painted whole.
    m_unpainted = {};
    return;
  }
  // Only as much as the last paint managed, so that the window sends the display server no more
  // than is new.
  const QRect bounds = m_unpainted.boundingRect();
  update(m_unpainted & QRect(bounds.left(), bounds.top(), bounds.width(), m_rowsPerPaint));
}

bool TRenderedView::ShowArrived() {
  if (!m_arrived)
    return false;
  Show(*std::exchange(m_arrived, std::nullopt));
  return true;
}

void TRenderedView::WaitForPicture() {
  while (m_ordered)
    Received(*m_loop->TakeOutcome(true));
}

void TRenderedView::Collect() {
  if (std::optional<TPictureOutcome> outcome = m_loop->TakeOutcome(false))
    Received(std::move(*outcome));
}

void TRenderedView::Order() {
  if (!EnsureRenderThread())
    return;
  // No order is out, so the render thread leaves its renderer alone. Without one yet, the first
  // order makes it and the picture is ordered again.
  bool synchronized = false;
  if (TRenderer* renderer = m_loop->Renderer()) {
    // What the view's state throws as it is taken is reported, and the last picture shows again.
    RunAtBoundary(m_reporter, [&] {
      renderer->Synchronize();
      synchronized = true;
    });
    if (!synchronized) {
      KeepTheLastPicture();
      return;
    }
  }
  TPictureOrder order{m_orderedPx, m_budgetBytes, synchronized, {}, m_motion.Asked};
  // The image shown stays; one from before it, if nobody holds it, is drawn into.
  order.Spare = std::exchange(m_spare, {});
  m_sinceOrder.start();
  m_ordered = true;
  m_loop->Post(std::move(order), this, "Collect");
}

bool TRenderedView::EnsureRenderThread() {
  if (m_loop)
    return true;
  // What Qt says about a device that fails is folded into the one line GiveUp writes.
  TQtMessageCapture qtMessages;
  try {
    std::unique_ptr<QOpenGLContext> context = TRenderDevice::MakeContext(m_format);
    m_surface = TRenderDevice::MakeSurface(*context, screen());
    context->moveToThread(&m_renderThread);
    m_loop =
        std::make_unique<TRenderLoop>(std::move(context), *m_surface, m_format, RendererMaker());
  } catch (const std::runtime_error& error) {
    m_surface.reset();
    GiveUp(QString::fromUtf8(error.what()));
    qtMessages.Fold();
    return false;
  }
  m_loop->moveToThread(&m_renderThread);
  m_renderThread.start();
  return true;
}

void TRenderedView::Received(TPictureOutcome outcome) {
  m_ordered = false;
  if (!outcome.Failure.isEmpty()) {
    GiveUp(outcome.Failure);
    return;
  }
  if (outcome.NeedsSync) {
    Order();
    return;
  }
  if (outcome.Thrown) {
    KeepTheLastPicture();
    RunAtBoundary(m_reporter, [&] { std::rethrow_exception(outcome.Thrown); });
  } else if (outcome.Plan) {
    // The first picture's time is mostly the device's making.
    if (!outcome.Moving && !m_image.isNull())
      m_fullPictureMs = m_sinceOrder.elapsed();
    // The paint that shows it orders what was asked meanwhile.
    m_arrived = TArrival{std::move(outcome), m_orderedPx, m_orderedRatio};
    update();
    return;
  }
  AskForPicture();
}

void TRenderedView::KeepTheLastPicture() {
  // A picture that failed is not drawn again once the frame rests: it would only fail again.
  m_motion.Shown = false;
}

void TRenderedView::Show(TArrival arrival) {
  TPictureOutcome& outcome = arrival.Outcome;
  const TDrawingPlan& plan = *outcome.Plan;
  m_spare = std::exchange(m_image, std::move(outcome.Image));
  m_imageForPx = arrival.ForPx;
  m_imageRatio = arrival.Ratio;
  m_motion.Shown = outcome.Moving;
  // A moving picture that arrives after the frame came to rest is followed by the full one,
  // unless that is ordered already.
  if (m_motion.Shown && !m_restTimer.isActive() && !m_ordered)
    AskForFullPicture();
  m_image.setDevicePixelRatio(arrival.Ratio * plan.SizePx.width() / arrival.ForPx.width());
  if (!m_toldReduced && !m_motion.Shown &&
      (plan.SizePx != arrival.ForPx || plan.Samples < outcome.DeviceSamples)) {
    m_toldReduced = true;
    Tell(QStringLiteral("the 3D view of %1 x %2 pixels is drawn at %3 x %4 with %5 per pixel %6")
             .arg(arrival.ForPx.width())
             .arg(arrival.ForPx.height())
             .arg(plan.SizePx.width())
             .arg(plan.SizePx.height())
             .arg(plan.Samples == 1 ? QStringLiteral("1 sample")
                                    : QStringLiteral("%1 samples").arg(plan.Samples))
             .arg(DrawingLimitReason(arrival.ForPx, outcome.DeviceSamples, plan,
                                     {outcome.DeviceMaxSidePx, m_budgetBytes})));
  }
}

void TRenderedView::GiveUp(const QString& found) {
  KeepTheLastPicture();
  m_failure = QStringLiteral("The 3D view needs OpenGL %1.%2 core; %3")
                  .arg(m_format.majorVersion())
                  .arg(m_format.minorVersion())
                  .arg(found);
  // The parent's background shows in the view's place from now on, under the reason: the view is
  // painted into the window's buffer like any widget.
  m_store.reset();
  setAttribute(Qt::WA_PaintOnScreen, false);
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
  // A picture drawn for a smaller view shows as it was until the picture of the new size arrives:
  // scaling it would cost the GUI thread a second at the largest sizes.
  const QSizeF coveredLogical = m_image.isNull() ? QSizeF() : QSizeF(m_imageForPx) / m_imageRatio;
  // Only what the picture leaves uncovered is filled: a fill of the whole view is as dear as a
  // copy of the picture. A pixel the picture covers in part is filled first.
  const int coveredWidth = static_cast<int>(coveredLogical.width());
  const int coveredHeight = static_cast<int>(coveredLogical.height());
  if (coveredWidth < width())
    painter.fillRect(QRect(coveredWidth, 0, width() - coveredWidth, height()), palette().window());
  if (coveredHeight < height())
    painter.fillRect(QRect(0, coveredHeight, coveredWidth, height() - coveredHeight),
                     palette().window());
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
