/*
 * Keeps the latest line and raises a show event for it, which leads a screen reader to read the
 * line back through TAccessibleAnnouncer.
 */
#include "Announcer.h"

#include <QAccessible>

#include "AccessibleAnnouncer.h"
#include "AccessibleFactory.h"

namespace merovin {

TAnnouncer::TAnnouncer(QObject& owner) : QObject(&owner) {
  QAccessible::installFactory(&AccessibleFactory<TAnnouncer, TAccessibleAnnouncer>);
}

void TAnnouncer::Announce(const QString& title, const QString& words) {
  m_title = title;
  m_words = words;
  // Raised only after both strings are set, since they may be read while the event is handled.
  QAccessibleEvent event(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&event);
}

}  // namespace merovin
