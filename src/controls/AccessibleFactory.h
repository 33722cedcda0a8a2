#pragma once

#include <QAccessibleInterface>

namespace merovin {

// For QAccessible::installFactory: a TInterface(widget) for each TWidget, null for any other
// object. Our widgets are known by their C++ type, since Qt names them by their nearest Qt class.
template <class TWidget, class TInterface>
QAccessibleInterface* AccessibleFactory(const QString& /*key*/, QObject* object) {
  auto* widget = dynamic_cast<TWidget*>(object);
  return widget != nullptr ? new TInterface(*widget) : nullptr;
}

}  // namespace merovin
