#include "AssistedFocus.h"

#include <QWidget>

namespace merovin {

TAssistedFocus::TAssistedFocus(QWidget& widget) : m_widget(widget) {
  accessibilityActiveChanged(QAccessible::isActive());
  QAccessible::installActivationObserver(this);
}

TAssistedFocus::~TAssistedFocus() {
  QAccessible::removeActivationObserver(this);
}

void TAssistedFocus::accessibilityActiveChanged(bool active) {
  // Tab only: a press of the pointer keeps the focus where it was, as without a screen reader.
  m_widget.setFocusPolicy(active ? Qt::TabFocus : Qt::NoFocus);
  if (!active && m_widget.hasFocus())
    m_widget.window()->setFocus(Qt::OtherFocusReason);
}

}  // namespace merovin
