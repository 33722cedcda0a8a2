#include "AssistedFocus.h"

#include <QWidget>
#include <utility>

namespace merovin {

TAssistedFocus::TAssistedFocus(QWidget& first, std::vector<QWidget*> widgets)
    : m_first(first), m_widgets(std::move(widgets)) {
  Follow(QAccessible::isActive());
  QAccessible::installActivationObserver(this);
}

TAssistedFocus::~TAssistedFocus() {
  QAccessible::removeActivationObserver(this);
}

void TAssistedFocus::accessibilityActiveChanged(bool active) {
  if (!m_desktopSpoke)
    Follow(active);
}

void TAssistedFocus::FollowDesktop(bool enabled) {
  m_desktopSpoke = true;
  Follow(enabled);
}

void TAssistedFocus::Follow(bool active) {
  // Tab only: a press of the pointer leaves the focus where it was, as without a screen reader.
  for (QWidget* widget : m_widgets)
    widget->setFocusPolicy(active ? Qt::TabFocus : Qt::NoFocus);
  if (!active) {
    for (QWidget* widget : m_widgets) {
      if (widget->hasFocus())
        widget->window()->setFocus(Qt::OtherFocusReason);
    }
    return;
  }
  // Qt orders only widgets that take the focus, so the order is made anew each time. Qt 6.4 takes
  // a widget that follows the window as already following the chain's last widget, so the window
  // counts as a stop meanwhile and Tab from it still reaches `first` before the others.
  QWidget& window = *m_first.window();
  const Qt::FocusPolicy windowPolicy = window.focusPolicy();
  window.setFocusPolicy(Qt::TabFocus);
  QWidget* previous = &m_first;
  for (QWidget* widget : m_widgets) {
    QWidget::setTabOrder(previous, widget);
    previous = widget;
  }
  window.setFocusPolicy(windowPolicy);
}

}  // namespace merovin
