#pragma once

#include <QAccessibleWidget>

namespace merovin {

class TButton;

// A button as a screen reader sees it: a push button named by its text, whose press action clicks
// it as the pointer does.
class TAccessibleButton : public QAccessibleWidget {
 public:
  explicit TAccessibleButton(TButton& button);

  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;

 private:
  TButton& m_button;
};

}  // namespace merovin
