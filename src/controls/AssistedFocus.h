#pragma once

#include <QAccessible>
#include <vector>

class QWidget;

namespace merovin {

// Lets widgets take the keyboard focus by Tab, in their order right after `first`, while Qt's
// accessibility is active (a screen reader or another assistive technology is connected), and
// never otherwise; follows it as it turns on and off. When it turns off, a widget's focus goes
// back to its window.
class TAssistedFocus : public QAccessible::ActivationObserver {
 public:
  TAssistedFocus(QWidget& first, std::vector<QWidget*> widgets);
  ~TAssistedFocus() override;
  TAssistedFocus(const TAssistedFocus&) = delete;
  TAssistedFocus& operator=(const TAssistedFocus&) = delete;

  void accessibilityActiveChanged(bool active) override;

 private:
  void Follow(bool active);

  QWidget& m_first;
  std::vector<QWidget*> m_widgets;
};

}  // namespace merovin
