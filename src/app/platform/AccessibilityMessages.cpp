#include "AccessibilityMessages.h"

#include <cstring>

#include "QtMessageCapture.h"

namespace merovin {

namespace {

constexpr char kAccessibilityCategories[] = "qt.accessibility";

}  // namespace

bool IsAccessibilityMessage(const char* category, const QString& message) {
  if (category &&
      std::strncmp(category, kAccessibilityCategories, sizeof kAccessibilityCategories - 1) == 0)
    return true;
  // The bridge writes these under no category of its own.
  return message.startsWith(QLatin1String("QSpiApplication::")) ||
         message.startsWith(QLatin1String("Could not find Accessibility DBus address"));
}

bool TAccessibilityMessages::Picks(QtMsgType type, const QMessageLogContext& context,
                                   const QString& message) {
  // Qt aborts after a fatal message: that one is seen where it always was.
  return type != QtFatalMsg && IsAccessibilityMessage(context.category, message);
}

void TAccessibilityMessages::Take(std::unique_lock<std::mutex>& lock, QtMessageHandler previous,
                                  const QMessageLogContext& context, const QString& message) {
  lock.unlock();
  PassToLcQt(previous, context, message);
}

}  // namespace merovin
