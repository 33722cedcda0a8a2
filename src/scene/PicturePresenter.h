#pragma once

#include <QBackingStore>
#include <QImage>
#include <QList>
#include <QObject>
#include <QRegion>
#include <QSize>
#include <QWidget>
#include <functional>
#include <memory>

namespace merovin {

// Paints a view's picture into the window. A paint that would take long (a view of tens of
// millions of pixels, or memory the window has just been given) goes on band by band for about
// BudgetMs and leaves the rest to the next turns of the event loop; a grab paints it whole.
//
// On X11 the window's buffer reaches the screen as the X server's copy of all that was painted
// into it, which the next paint waits for: after a resize, a copy of memory nobody has touched.
// There the view has a native window and a buffer of its own, flushed band by band, and the
// window draws none of the view's children: the presenter draws them over the picture, as they are
// shown, hidden, moved or resized.
class TPicturePresenter : public QObject {
  Q_OBJECT

 public:
  static constexpr int kPaintBudgetMs = 10;
  // A band: about half a million device pixels, a millisecond or two to paint.
  static constexpr int kPaintBandPx = 1 << 19;

  explicit TPicturePresenter(QWidget& view);

  static bool OwnsBuffer();
  // The device pixels that cover `widget`: a pixel only partly covered counts whole.
  static QSize CoveringPx(const QWidget& widget);
  bool IntoOwnBuffer() const { return m_view.testAttribute(Qt::WA_PaintOnScreen); }
  void SetBudgetMs(int ms) { m_budgetMs = ms; }

  // The picture shown; null before the first.
  const QImage& Image() const { return m_image; }
  // Shows `image`, drawn for `forPx` device pixels at `ratio`, and gives back the one it replaces;
  // where `image` is the upper left part of `room`, it keeps that too, and gives back a room.
  QImage Show(QImage image, QImage room, QSize forPx, qreal ratio);

  // From the view's paint event: `ownBuffer` unless Qt redirects the paint (a grab).
  void Paint(const QRegion& asked, bool ownBuffer);
  // Nothing is left for later turns of the event loop.
  bool Whole() const { return m_unpainted.isEmpty(); }
  // The view goes back to being painted into the window's buffer like any widget, the parent's
  // background under it.
  void PaintLikeAnyWidget();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Present(const QRegion& asked);
  // Paints `asked` with paintBand for about m_budgetMs and returns what it painted.
  QRegion PaintInBands(const QRegion& asked, const std::function<void(const QRegion&)>& paintBand);
  // The next turn of the event loop paints what is left.
  Q_SIGNAL void RestLeft();
  void PaintRest();
  QList<QWidget*> ShownChildren() const;
  static void PaintChildren(QPainter& painter, const QRegion& band,
                            const QList<QWidget*>& children);
  void PaintPicture(QPainter& painter) const;

  QWidget& m_view;
  QImage m_image;
  QImage m_imageRoom;  // where set, what m_image is part of
  QSize m_imageForPx;  // the device pixels the image was drawn for: its own size, or larger
  qreal m_imageRatio = 1;
  std::unique_ptr<QBackingStore> m_store;
  // What a paint left for the next turn of the event loop.
  QRegion m_unpainted;
  bool m_restPosted = false;
  int m_rowsPerPaint = 1;
  int m_budgetMs = kPaintBudgetMs;
};

}  // namespace merovin
