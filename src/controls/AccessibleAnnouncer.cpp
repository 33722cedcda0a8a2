/*
 * Answers a screen reader from the announcer's current title and words, read at each call, so a
 * later Announce needs no update here.
 */
#include "AccessibleAnnouncer.h"

#include "Announcer.h"

namespace merovin {

TAccessibleAnnouncer::TAccessibleAnnouncer(TAnnouncer& announcer)
    : QAccessibleObject(&announcer), m_announcer(announcer) {}

QAccessibleInterface* TAccessibleAnnouncer::parent() const {
  // The announcer's QObject parent is the owner it was made with.
  return QAccessible::queryAccessibleInterface(m_announcer.parent());
}

QString TAccessibleAnnouncer::text(QAccessible::Text t) const {
  switch (t) {
    case QAccessible::Name:
      return m_announcer.Title();
    case QAccessible::Description:
      return m_announcer.Words();
    default:
      return {};
  }
}

}  // namespace merovin
