#pragma once

#include <QAccessible>

class QWidget;

namespace merovin {

// Lets a widget take the keyboard focus by Tab while Qt's accessibility is active (a screen reader
// or another assistive technology is connected), and never otherwise; follows it as it turns on
// and off. When it turns off, the widget's focus goes back to its window.
class TAssistedFocus : public QAccessible::ActivationObserver {
 public:
  explicit TAssistedFocus(QWidget& widget);
  ~TAssistedFocus() override;
  TAssistedFocus(const TAssistedFocus&) = delete;
  TAssistedFocus& operator=(const TAssistedFocus&) = delete;

  void accessibilityActiveChanged(bool active) override;

 private:
  QWidget& m_widget;
};

}  // namespace merovin
