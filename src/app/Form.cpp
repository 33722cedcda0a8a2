#include "Form.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QShowEvent>
#include <algorithm>

#include "AccessibleFactory.h"
#include "Application.h"
#include "DecorationExtents.h"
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

// A form as a screen reader sees it: a window (a frame on AT-SPI) named by its caption.
class TAccessibleForm : public QAccessibleWidget {
 public:
  explicit TAccessibleForm(TForm& form) : QAccessibleWidget(&form, QAccessible::Window) {}
};

}  // namespace

QPoint CentredTopLeft(const TScreenArea& screen, const QSize& outer) {
  const QRect& whole = screen.Whole;
  return {
      std::max(whole.x() + HalfRoundedToEven(whole.width() - outer.width()), screen.Available.x()),
      std::max(whole.y() + HalfRoundedToEven(whole.height() - outer.height()),
               screen.Available.y())};
}

QPoint ScreenCentredTopLeft(std::span<const TScreenArea> screens, const QSize& outer) {
  return CentredTopLeft(screens.empty() ? TScreenArea{} : screens.front(), outer);
}

TForm::TForm() : QWidget(nullptr) {
  // Before anything asks: Qt keeps the first interface made for a widget.
  QAccessible::installFactory(&AccessibleFactory<TForm, TAccessibleForm>);
}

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
  // Sent before the native window maps, so the window appears where it belongs, its decoration
  // included where the window manager tells it in advance.
  if (!event->spontaneous() && m_position == TFormPosition::poScreenCenter) {
    const QRect known = frameGeometry(), client = geometry();
    const QMargins knownDecoration(client.left() - known.left(), client.top() - known.top(),
                                   known.right() - client.right(),
                                   known.bottom() - client.bottom());
    const QMargins decoration = DecorationBeforeMapping(*this).value_or(knownDecoration);
    std::vector<TScreenArea> screens;
    for (const QScreen* screen : QGuiApplication::screens())
      screens.push_back({screen->geometry(), screen->availableGeometry()});
    // move() places the decoration as far as Qt knows it, which may be less than the real one.
    const QPoint outerTopLeft = ScreenCentredTopLeft(screens, size().grownBy(decoration));
    move(outerTopLeft + QPoint(decoration.left() - knownDecoration.left(),
                               decoration.top() - knownDecoration.top()));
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
