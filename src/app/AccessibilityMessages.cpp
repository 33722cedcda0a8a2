/*
 * Sorts Qt's log messages while a TAccessibilityMessages exists: Handle sends those about
 * accessibility to PassToLcQt and the others, type unchanged, to the handler installed before.
 */
#include "AccessibilityMessages.h"

#include <cstring>

#include "QtMessageCapture.h"

namespace merovin {

namespace {

using THook = TQtMessageHook<TAccessibilityMessages>;

constexpr char kAccessibilityCategories[] = "qt.accessibility";

}  // namespace

bool IsAccessibilityMessage(const char* category, const QString& message) {
  // The size less one leaves out the terminating null, so this matches a prefix:
  // "qt.accessibility.atspi" passes too.
  if (category &&
      std::strncmp(category, kAccessibilityCategories, sizeof kAccessibilityCategories - 1) == 0)
    return true;
  // The bridge writes these under no category of its own.
  return message.startsWith(QLatin1String("QSpiApplication::")) ||
         message.startsWith(QLatin1String("Could not find Accessibility DBus address"));
}

TAccessibilityMessages::TAccessibilityMessages() : m_before(THook::Install(*this)) {}

TAccessibilityMessages::~TAccessibilityMessages() {
  THook::Uninstall(m_before);
}

void TAccessibilityMessages::Handle(QtMsgType type, const QMessageLogContext& context,
                                    const QString& message) {
  auto [lock, installed] = THook::Look();
  // Released before either branch hands the message on, so no handler runs under this lock.
  lock.unlock();
  // A fatal message keeps its type and goes on, whatever its category.
  if (installed.owner && type != QtFatalMsg && IsAccessibilityMessage(context.category, message)) {
    PassToLcQt(installed.previous, context, message);
    return;
  }
  THook::PassOn(installed.previous, type, context, message);
}

}  // namespace merovin
