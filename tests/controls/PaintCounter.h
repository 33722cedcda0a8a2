#pragma once

#include <QEvent>
#include <QObject>
#include <QTest>
#include <QWidget>

namespace merovin {

// Counts the paint events a widget receives.
class TPaintCounter : public QObject {
 public:
  explicit TPaintCounter(QWidget& widget) { widget.installEventFilter(this); }

  // Lets pending paints through, then counts afresh.
  void Reset() {
    QTest::qWait(0);
    count = 0;
  }
  // True once a paint arrives; waits for the window's next update, not for a time.
  bool WaitForPaint() {
    return QTest::qWaitFor([this] { return count > 0; });
  }

  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint)
      ++count;
    return false;
  }
};

}  // namespace merovin
