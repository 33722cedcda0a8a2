#pragma once

#include <QTest>
#include <QWidget>

namespace merovin {

// A top-level window, shown, exposed and active, for widgets that need real input routing.
class TTestWindow : public QWidget {
 public:
  explicit TTestWindow(QSize size = {160, 60}) { resize(size); }

  // True once the window can take input; call after adding the children.
  bool ShowActive() {
    show();
    activateWindow();
    return QTest::qWaitForWindowExposed(this) && QTest::qWaitForWindowActive(this);
  }
};

}  // namespace merovin
