#include "RenderedView.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QOpenGLContext>
#include <QPaintEvent>
#include <QPainter>
#include <stdexcept>
#include <utility>

#include "FailureReporter.h"
#include "ProgramLine.h"
#include "QtMessageCapture.h"
#include "RenderDevice.h"
#include "ViewLog.h"

namespace merovin {

namespace {

constexpr int kFailureMarginPx = 8;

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
  m_renderThread.setObjectName(QStringLiteral("merovin render"));
  m_clock.start();
  m_restTimer.setSingleShot(true);
  connect(&m_restTimer, &QTimer::timeout, this, [this] { m_schedule.Rested(); });
  connect(
      this, &TRenderedView::TurnPosted, this, [this] { m_schedule.Turn(isVisible(), WantedPx()); },
      Qt::QueuedConnection);
}

TRenderedView::~TRenderedView() {
  m_renderThread.quit();
  m_renderThread.wait();
}

void TRenderedView::SetDrawingBudgetBytes(std::int64_t bytes) {
  m_budgetBytes = bytes;
  RequestRedraw();
}

void TRenderedView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  m_schedule.Resized();
}

QPaintEngine* TRenderedView::paintEngine() const {
  // Painted into a buffer of its own (or, failing, into the window's like any widget).
  return testAttribute(Qt::WA_PaintOnScreen) ? nullptr : QWidget::paintEngine();
}

void TRenderedView::paintEvent(QPaintEvent* event) {
  // A grab (QWidget::grab, render) paints through Qt's redirection, whole, and draws the children
  // itself; the window paints a view with a buffer of its own only through that buffer.
  const bool ownBuffer = m_presenter.IntoOwnBuffer() && redirected(nullptr) == nullptr;
  m_schedule.Paint(WantedPx());
  if (!DeviceAvailable()) {
    // A failure found in a paint into the own buffer shows at the next, into the window's.
    if (!ownBuffer) {
      QPainter painter(this);
      PaintFailure(painter);
    }
    return;
  }
  m_presenter.Paint(event->region(), ownBuffer);
  if (m_schedule.Painted(m_presenter.Whole())) {
    qCDebug(lcView, "painted");
    emit PictureFinished();
  }
}

void TRenderedView::PostTurn() {
  emit TurnPosted();
}

bool TRenderedView::Order(QSize sizePx, TPictureKind kind) {
  if (!EnsureRenderThread())
    return false;
  std::any scene;
  bool taken = false;
  RunAtBoundary(m_reporter, [&] {
    scene = Capture();
    taken = true;
  });
  if (!taken)
    return false;
  m_orderedPx = sizePx;
  m_orderedRatio = devicePixelRatioF();
  // The image shown stays; one from before it, if nobody holds it, is drawn into.
  TPictureOrder order{std::move(scene), sizePx, m_budgetBytes, std::exchange(m_spare, {}),
                      kind == TPictureKind::Moving};
  m_loop->Post(std::move(order));
  return true;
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
  connect(m_loop.get(), &TRenderLoop::OutcomeKept, this, &TRenderedView::Collect,
          Qt::QueuedConnection);
  // The device goes on its own thread, with its context current, after the picture drawn then.
  connect(&m_renderThread, &QThread::finished, m_loop.get(), &TRenderLoop::Release,
          Qt::DirectConnection);
  m_loop->moveToThread(&m_renderThread);
  m_renderThread.start();
  return true;
}

void TRenderedView::WaitForPicture() {
  Received(*m_loop->TakeOutcome(true));
}

void TRenderedView::Collect() {
  if (std::optional<TPictureOutcome> outcome = m_loop->TakeOutcome(false))
    Received(std::move(*outcome));
}

void TRenderedView::Received(TPictureOutcome outcome) {
  if (!outcome.Failure.isEmpty()) {
    GiveUp(outcome.Failure);
  } else if (outcome.Thrown) {
    m_schedule.Threw();
    RunAtBoundary(m_reporter, [&] { std::rethrow_exception(outcome.Thrown); });
  } else if (outcome.Plan) {
    const TPictureKind kind = outcome.Moving ? TPictureKind::Moving : TPictureKind::Full;
    m_arrived = std::move(outcome);
    m_schedule.Arrived(kind);
  } else {
    m_schedule.Lost();
  }
}

void TRenderedView::Show() {
  TPictureOutcome outcome = *std::exchange(m_arrived, std::nullopt);
  TellReduced(outcome, m_orderedPx);
  m_spare = m_presenter.Show(std::move(outcome.Image), std::move(outcome.Room), m_orderedPx,
                             m_orderedRatio);
}

void TRenderedView::TellReduced(const TPictureOutcome& outcome, QSize forPx) {
  const TDrawingPlan& plan = *outcome.Plan;
  if (m_toldReduced || outcome.Moving ||
      (plan.SizePx == forPx && plan.Samples >= outcome.DeviceSamples))
    return;
  m_toldReduced = true;
  const QString samples =
      plan.Samples == 1
          ? QCoreApplication::translate("RenderedView", "1 sample")
          : QCoreApplication::translate("RenderedView", "%1 samples").arg(plan.Samples);
  //: A line on standard error. %1 x %2: the view's size; %3 x %4: the size it is drawn at;
  //: %5: "1 sample" or "N samples"; %6: why, e.g. "to stay within 256 MiB".
  Tell(QCoreApplication::translate(
           "RenderedView", "the 3D view of %1 x %2 pixels is drawn at %3 x %4 with %5 per pixel %6")
           .arg(forPx.width())
           .arg(forPx.height())
           .arg(plan.SizePx.width())
           .arg(plan.SizePx.height())
           .arg(samples, DrawingLimitReason(forPx, outcome.DeviceSamples, plan,
                                            {outcome.DeviceMaxSidePx, m_budgetBytes})));
}

void TRenderedView::GiveUp(const QString& found) {
  m_schedule.GaveUp();
  m_arrived.reset();
  //: Shown in the view's place and read by screen readers; on standard error with a small first
  //: letter. %1.%2: the version needed, e.g. 3.3; %3: what was found, e.g. "found OpenGL 2.1".
  m_failure = QCoreApplication::translate("RenderedView", "The 3D view needs OpenGL %1.%2 core; %3")
                  .arg(m_format.majorVersion())
                  .arg(m_format.minorVersion())
                  .arg(found);
  // The parent's background shows in the view's place from now on, under the reason.
  m_presenter.PaintLikeAnyWidget();
  Tell(m_failure.left(1).toLower() + m_failure.mid(1));
  for (const auto change : {QAccessible::NameChanged, QAccessible::DescriptionChanged}) {
    QAccessibleEvent event(this, change);
    QAccessible::updateAccessibility(&event);
  }
  emit DeviceFailed();
}

void TRenderedView::PaintFailure(QPainter& painter) {
  const QRect area = rect().adjusted(kFailureMarginPx, 0, -kFailureMarginPx, 0);
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(area, Qt::AlignCenter,
                   fontMetrics().elidedText(m_failure, Qt::ElideRight, area.width()));
}

}  // namespace merovin
