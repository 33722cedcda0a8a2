#include "AssistedFocus.h"

#include <QWidget>
#include <utility>

namespace merovin {

TAssistedFocus::TAssistedFocus(QWidget& first, std::vector<QWidget*> widgets)
    : m_first(first), m_widgets(std::move(widgets)) {
  accessibilityActiveChanged(QAccessible::isActive());
  QAccessible::installActivationObserver(this);
}

TAssistedFocus::~TAssistedFocus() {
  QAccessible::removeActivationObserver(this);
}

void TAssistedFocus::accessibilityActiveChanged(bool active) {
  QWidget* previous = &m_first;
  for (QWidget* widget : m_widgets) {
    // Tab only: a press of the pointer leaves the focus where it was, as without a screen reader.
    widget->setFocusPolicy(active ? Qt::TabFocus : Qt::NoFocus);
    if (active) {
      // Qt orders only widgets that take the focus, so the order is made anew each time.
      QWidget::setTabOrder(previous, widget);
      previous = widget;
    } else if (widget->hasFocus()) {
      widget->window()->setFocus(Qt::OtherFocusReason);
    }
  }
}

}  // namespace merovin
