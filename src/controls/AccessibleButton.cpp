/*
 * Lists the press action first while the button is enabled and carries it out as a Click; other
 * actions go to Qt's widget handling.
 */
#include "AccessibleButton.h"

#include "Button.h"

namespace merovin {

TAccessibleButton::TAccessibleButton(TButton& button)
    : QAccessibleWidget(&button, QAccessible::PushButton), m_button(button) {}

QStringList TAccessibleButton::actionNames() const {
  QStringList names = QAccessibleWidget::actionNames();
  // A disabled button takes no clicks.
  if (m_button.isEnabled())
    names.prepend(pressAction());
  return names;
}

void TAccessibleButton::doAction(const QString& actionName) {
  // Asked again, since the button may have been disabled after its actions were listed.
  if (actionName == pressAction() && m_button.isEnabled()) {
    m_button.Click();
    return;
  }
  QAccessibleWidget::doAction(actionName);
}

}  // namespace merovin
