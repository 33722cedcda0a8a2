#include "PicturePresenter.h"

#include <QChildEvent>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <utility>

namespace merovin {

namespace {

// A product a rounding error above a whole number does not count a pixel more.
int Covering(int logical, qreal ratio) {
  return static_cast<int>(std::ceil(logical * ratio - 1e-6));
}

}  // namespace

TPicturePresenter::TPicturePresenter(QWidget& view) : m_view(view) {
  if (OwnsBuffer()) {
    m_view.setAttribute(Qt::WA_NativeWindow);
    m_view.setAttribute(Qt::WA_PaintOnScreen);
  }
  m_view.installEventFilter(this);
  connect(this, &TPicturePresenter::RestLeft, this, &TPicturePresenter::PaintRest,
          Qt::QueuedConnection);
}

bool TPicturePresenter::OwnsBuffer() {
  return QGuiApplication::platformName() == QLatin1String("xcb");
}

QSize TPicturePresenter::CoveringPx(const QWidget& widget) {
  const qreal ratio = widget.devicePixelRatioF();
  return {Covering(widget.width(), ratio), Covering(widget.height(), ratio)};
}

QImage TPicturePresenter::Show(QImage image, QImage room, QSize forPx, qreal ratio) {
  image.setDevicePixelRatio(ratio * image.width() / forPx.width());
  m_imageForPx = forPx;
  m_imageRatio = ratio;
  QImage replaced = std::exchange(m_image, std::move(image));
  if (!m_imageRoom.isNull())
    replaced = std::move(m_imageRoom);
  m_imageRoom = std::move(room);
  return replaced;
}

bool TPicturePresenter::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &m_view) {
    // The window would flush a child of its own accord into the view's window, over the picture.
    if (event->type() == QEvent::ChildAdded && IntoOwnBuffer()) {
      QObject* child = static_cast<QChildEvent*>(event)->child();
      if (child->isWidgetType()) {
        static_cast<QWidget*>(child)->setAttribute(Qt::WA_DontShowOnScreen);
        child->installEventFilter(this);
      }
    }
  } else if (watched->parent() == &m_view && watched->isWidgetType()) {
    switch (event->type()) {
      case QEvent::Show:
      case QEvent::Hide:
      case QEvent::Move:
      case QEvent::Resize:
        m_view.update();
        break;
      default:
        break;
    }
  }
  return QObject::eventFilter(watched, event);
}

void TPicturePresenter::Paint(const QRegion& asked, bool ownBuffer) {
  if (ownBuffer) {
    Present(asked);
    return;
  }
  QPainter painter(&m_view);
  // Only a paint into the window's buffer is spread: a grab wants the whole view at once.
  QBackingStore* store = m_view.backingStore();
  const QPaintEngine* engine = painter.paintEngine();
  if (store != nullptr && engine != nullptr && engine->paintDevice() == store->paintDevice()) {
    PaintInBands(asked, [&](const QRegion& band) {
      painter.save();
      painter.setClipRegion(band);
      PaintPicture(painter);
      painter.restore();
    });
  } else {
    PaintPicture(painter);
  }
}

void TPicturePresenter::PaintLikeAnyWidget() {
  m_store.reset();
  m_unpainted = {};
  m_view.setAttribute(Qt::WA_PaintOnScreen, false);
  m_view.setAttribute(Qt::WA_OpaquePaintEvent, false);
  m_view.update();
}

void TPicturePresenter::Present(const QRegion& asked) {
  QWindow* window = m_view.windowHandle();
  if (!m_store || m_store->window() != window)
    m_store = std::make_unique<QBackingStore>(window);
  if (m_store->size() != m_view.size())
    m_store->resize(m_view.size());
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

QRegion TPicturePresenter::PaintInBands(const QRegion& asked,
                                        const std::function<void(const QRegion&)>& paintBand) {
  const QRect bounds = asked.boundingRect();
  const qreal ratio = m_view.devicePixelRatioF();
  // Logical rows, each across the view's whole width.
  const int bandRows = std::max(
      1, static_cast<int>(kPaintBandPx / (std::max(1, CoveringPx(m_view).width()) * ratio)));
  QElapsedTimer spent;
  spent.start();
  QRegion painted;
  int top = bounds.top();
  while (top <= bounds.bottom()) {
    const QRegion band = asked & QRect(bounds.left(), top, bounds.width(), bandRows);
    paintBand(band);
    painted += band;
    top += bandRows;
    if (spent.elapsed() >= m_budgetMs)
      break;
  }
  m_rowsPerPaint = std::max(bandRows, top - bounds.top());
  m_unpainted = ((m_unpainted | asked) & m_view.rect()) - painted;
  if (!m_unpainted.isEmpty() && !std::exchange(m_restPosted, true))
    emit RestLeft();
  return painted;
}

void TPicturePresenter::PaintRest() {
  m_restPosted = false;
  if (!m_view.isVisible()) {
    // Shown again, the view is painted whole.
    m_unpainted = {};
    return;
  }
  // Only as much as the last paint managed, so that the window sends the display server no more
  // than is new.
  const QRect bounds = m_unpainted.boundingRect();
  m_view.update(m_unpainted & QRect(bounds.left(), bounds.top(), bounds.width(), m_rowsPerPaint));
}

QList<QWidget*> TPicturePresenter::ShownChildren() const {
  QList<QWidget*> shown;
  for (QWidget* child : m_view.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child->isVisible() && !child->isWindow())
      shown.append(child);
  }
  return shown;
}

void TPicturePresenter::PaintChildren(QPainter& painter, const QRegion& band,
                                      const QList<QWidget*>& children) {
  for (QWidget* child : children) {
    const QRegion source = (band & child->geometry()).translated(-child->pos());
    if (!source.isEmpty())
      child->render(&painter, child->pos() + source.boundingRect().topLeft(), source,
                    QWidget::DrawChildren);
  }
}

void TPicturePresenter::PaintPicture(QPainter& painter) const {
  // A picture drawn for a smaller view shows as it was until the picture of the new size arrives:
  // scaling it would cost the GUI thread a second at the largest sizes.
  const QSizeF coveredLogical = m_image.isNull() ? QSizeF() : QSizeF(m_imageForPx) / m_imageRatio;
  // Only what the picture leaves uncovered is filled: a fill of the whole view is as dear as a
  // copy of the picture. A pixel the picture covers in part is filled first.
  const int coveredWidth = static_cast<int>(coveredLogical.width());
  const int coveredHeight = static_cast<int>(coveredLogical.height());
  const int width = m_view.width(), height = m_view.height();
  if (coveredWidth < width)
    painter.fillRect(QRect(coveredWidth, 0, width - coveredWidth, height),
                     m_view.palette().window());
  if (coveredHeight < height)
    painter.fillRect(QRect(0, coveredHeight, coveredWidth, height - coveredHeight),
                     m_view.palette().window());
  if (m_image.isNull())
    return;
  if (m_image.size() == m_imageForPx) {
    painter.drawImage(QPointF(0, 0), m_image);
  } else {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(QPointF(0, 0), coveredLogical), m_image);
  }
}

}  // namespace merovin
