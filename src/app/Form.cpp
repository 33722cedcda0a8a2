#include "Form.h"

#include <QPainter>
#include <QScreen>
#include <QShowEvent>
#include <algorithm>

#include "StyledControl.h"

namespace merovin {

namespace {

// n / 2 to the nearest integer, a half to the even neighbour.
int HalfRoundedToEven(int n) {
  const int floorHalf = n >= 0 ? n / 2 : -((1 - n) / 2);
  const bool tie = n % 2 != 0;
  return tie && floorHalf % 2 != 0 ? floorHalf + 1 : floorHalf;
}

template <class TAlignedChildren>
auto FindAligned(TAlignedChildren& children, const QWidget& child) {
  return std::ranges::find_if(children,
                              [&child](const auto& aligned) { return aligned.widget == &child; });
}

}  // namespace

QPoint CentredTopLeft(const QRect& desktop, const QSize& outer) {
  return {desktop.x() + HalfRoundedToEven(desktop.width() - outer.width()),
          desktop.y() + HalfRoundedToEven(desktop.height() - outer.height())};
}

TForm::TForm() : QWidget(nullptr) {}

void TForm::SetClientWidth(int clientWidth) {
  resize(clientWidth, height());
  // A hidden window hears of its new size only when shown; its children must follow now.
  Realign();
}

void TForm::SetClientHeight(int clientHeight) {
  resize(width(), clientHeight);
  Realign();
}

void TForm::SetBackgroundFill(QRgb fill) {
  m_backgroundFill = fill;
  update();
}

TAlignLayout TForm::Align(const QWidget& child) const {
  const auto found = FindAligned(m_alignedChildren, child);
  return found == m_alignedChildren.end() ? TAlignLayout::alNone : found->align;
}

void TForm::SetAlign(QWidget& child, TAlignLayout align) {
  const auto found = FindAligned(m_alignedChildren, child);
  if (found == m_alignedChildren.end()) {
    m_alignedChildren.push_back({&child, align});
  } else {
    found->align = align;
  }
  Realign();
}

void TForm::paintEvent(QPaintEvent*) {
  RunAtBoundary(ApplicationFailureReporter(), [this] { Draw(); });
}

void TForm::Draw() {
  QPainter painter(this);
  painter.fillRect(rect(), QColor::fromRgba(m_backgroundFill));
}

void TForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Realign();
}

void TForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // No control is focused at start: the form holds the focus itself until Tab or a press moves
  // it, so the window's activation does not hand it to the first focusable control.
  if (!focusWidget())
    setFocus(Qt::OtherFocusReason);
  // Sent before the native window maps, so the window appears where it belongs.
  if (!event->spontaneous() && m_position == TFormPosition::poScreenCenter) {
    move(CentredTopLeft(screen()->virtualGeometry(), frameGeometry().size()));
  }
}

void TForm::Realign() {
  std::erase_if(m_alignedChildren,
                [](const TAlignedChild& child) { return child.widget.isNull(); });
  int freeBottom = height();
  for (const auto& child : m_alignedChildren) {
    if (child.align == TAlignLayout::alBottom) {
      const int childHeight = child.widget->height();
      freeBottom -= childHeight;
      child.widget->setGeometry(0, freeBottom, width(), childHeight);
    }
  }
  for (const auto& child : m_alignedChildren) {
    if (child.align == TAlignLayout::alClient) {
      child.widget->setGeometry(0, 0, width(), std::max(freeBottom, 0));
    }
  }
}

}  // namespace merovin
