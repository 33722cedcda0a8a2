#pragma once

#include <QAccessible>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

namespace merovin {

// The session's accessibility bus, as at-spi-bus-launcher starts it for a screen reader, so that
// Qt's bridge joins it and accessibility events are sent at all. Qt joins a bus without a screen
// reader only where asked to (QT_LINUX_ACCESSIBILITY_ALWAYS_ON, which TApplication sets).
class TAccessibilityBus {
 public:
  TAccessibilityBus() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without the display the launcher leaves the X root window, which outlives the test, alone.
    environment.remove("DISPLAY");
    environment.insert("GSETTINGS_BACKEND", "memory");
    m_launcher.setProcessEnvironment(environment);
    m_launcher.start("/usr/libexec/at-spi-bus-launcher", {"--launch-immediately"});
  }
  TAccessibilityBus(const TAccessibilityBus&) = delete;
  TAccessibilityBus& operator=(const TAccessibilityBus&) = delete;
  ~TAccessibilityBus() {
    m_launcher.terminate();
    m_launcher.waitForFinished(5000);
  }

  // True once Qt's bridge has joined the bus.
  static bool Joined() {
    return QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000);
  }

 private:
  QProcess m_launcher;
};

}  // namespace merovin
