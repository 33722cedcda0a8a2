/*
 * Installs a recording handler, opens a TAccessibilityMessages scope, logs a mix of messages
 * inside and after it, and compares what got through. The expected list shows both which messages
 * are withheld and that the withholding ends with the scope.
 */
#include "AccessibilityMessages.h"

#include <gtest/gtest.h>

#include <QLoggingCategory>
#include <QString>
#include <QStringList>

namespace merovin {
namespace {

// What reached the handler in place before the fold.
QStringList& Passed() {
  // A Qt message handler is a plain function with no argument for state of its own, so the list is
  // static.
  static QStringList passed;
  return passed;
}

void Record(QtMsgType, const QMessageLogContext&, const QString& message) {
  Passed().append(message);
}

TEST(AccessibilityMessages, KeepsQtsWordsAboutTheAccessibilityBusOffStandardErrorAndNoOthers) {
  Passed().clear();
  const QtMessageHandler before = qInstallMessageHandler(&Record);
  {
    const TAccessibilityMessages fold;
    // As Qt's bridge writes them while a busy screen reader leaves a key unanswered.
    qWarning() << "QSpiApplication::keyEventError "
               << "org.freedesktop.DBus.Error.NoReply"
               << "Did not receive a reply.";
    qWarning("Could not find Accessibility DBus address.");
    QMessageLogger(nullptr, 0, nullptr, "qt.accessibility.atspi").warning("Unknown role");
    qWarning("QXcbConnection: XCB error: 3 (BadWindow)");
    QMessageLogger(nullptr, 0, nullptr, "qt.qpa.xcb").warning("unrelated");
  }
  // The same opening words now get through, since the object that withheld them is gone.
  qWarning() << "QSpiApplication::keyEventError after the fold ended";
  qInstallMessageHandler(before);
  EXPECT_EQ(Passed(), QStringList({"QXcbConnection: XCB error: 3 (BadWindow)", "unrelated",
                                   "QSpiApplication::keyEventError after the fold ended"}));
}

}  // namespace
}  // namespace merovin
