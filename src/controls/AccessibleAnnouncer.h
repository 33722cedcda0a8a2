#pragma once

#include <QAccessibleObject>

namespace merovin {

class TAnnouncer;

// An announcer as a screen reader sees it: a notification named by the announcer's title and
// described by its words, a child of its owner that the owner does not list, so that it is heard
// as it shows and never met in the tree.
class TAccessibleAnnouncer : public QAccessibleObject {
 public:
  explicit TAccessibleAnnouncer(TAnnouncer& announcer);

  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override;
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override { return {}; }

 private:
  TAnnouncer& m_announcer;
};

}  // namespace merovin
