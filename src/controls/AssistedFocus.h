#pragma once

#include <QAccessible>
#include <vector>

class QWidget;

namespace merovin {

// Lets widgets take the keyboard focus by Tab, in their order right after `first`, while an
// assistive technology is active, and never otherwise; follows it as it turns on and off. Active
// is what the desktop says once it said anything (FollowDesktop), else what Qt's accessibility
// tells its observers. When it turns off, a widget's focus goes back to its window.
class TAssistedFocus : public QAccessible::ActivationObserver {
 public:
  TAssistedFocus(QWidget& first, std::vector<QWidget*> widgets);
  ~TAssistedFocus() override;
  TAssistedFocus(const TAssistedFocus&) = delete;
  TAssistedFocus& operator=(const TAssistedFocus&) = delete;

  void accessibilityActiveChanged(bool active) override;
  // The desktop's word rules over Qt's, which may only mean that an accessibility bus is there.
  void FollowDesktop(bool enabled);

 private:
  void Follow(bool active);

  QWidget& m_first;
  std::vector<QWidget*> m_widgets;
  bool m_desktopSpoke = false;
};

}  // namespace merovin
