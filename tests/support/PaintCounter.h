#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <utility>

namespace merovin {

// Counts the paint events a widget receives.
class TPaintCounter : public QObject {
 public:
  explicit TPaintCounter(QWidget& widget) { widget.installEventFilter(this); }

  // Delivers the pending repaints and tells how many reached the widget since the last call.
  int Paints() {
    QCoreApplication::processEvents();
    return std::exchange(m_count, 0);
  }
  // How many reached it in all, delivering none.
  int Seen() const { return m_seen; }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      ++m_count;
      ++m_seen;
    }
    return false;
  }

 private:
  int m_count = 0;
  int m_seen = 0;
};

}  // namespace merovin
