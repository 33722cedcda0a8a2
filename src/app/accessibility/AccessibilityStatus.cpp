/*
 * Follows the desktop's accessibility switches over D-Bus without blocking. An asynchronous GetAll
 * brings the first values, and again whenever the service registers; PropertiesChanged brings
 * later ones. Both paths end in Take, which merges them into two remembered flags, and Set signals
 * only a real change of their combination.
 */
#include "AccessibilityStatus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace merovin {

namespace {

constexpr char kService[] = "org.a11y.Bus";
constexpr char kPath[] = "/org/a11y/bus";
constexpr char kStatus[] = "org.a11y.Status";
constexpr char kProperties[] = "org.freedesktop.DBus.Properties";

}  // namespace

TAccessibilityStatus::TAccessibilityStatus(QObject* parent)
    : QObject(parent),
      m_bus(
          kService, QDBusConnection::sessionBus(),
          QDBusServiceWatcher::WatchForRegistration | QDBusServiceWatcher::WatchForUnregistration) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  // Without a session bus nothing is connected or asked, and Enabled() stays empty.
  if (!bus.isConnected())
    return;
  connect(&m_bus, &QDBusServiceWatcher::serviceRegistered, this, [this] { Ask(); });
  connect(&m_bus, &QDBusServiceWatcher::serviceUnregistered, this, [this] {
    // Both flags are cleared too, or a later partial update would be merged with values from the
    // departed service.
    m_anyTechnology = m_screenReader = false;
    Set(false);
  });
  // QtDBus 6.4 follows no property by itself.
  bus.connect(kService, kPath, kProperties, "PropertiesChanged", this,
              SLOT(PropertiesChanged(QString, QVariantMap, QStringList)));
  Ask();
}

void TAccessibilityStatus::Ask() {
  QDBusMessage question = QDBusMessage::createMethodCall(kService, kPath, kProperties, "GetAll");
  question << QString(kStatus);
  question.setAutoStartService(false);
  auto* answer =
      new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(question), this);
  connect(answer, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
    const QDBusPendingReply<QVariantMap> reply = *call;
    if (!reply.isError())
      Take(reply.value());
    call->deleteLater();
  });
}

void TAccessibilityStatus::PropertiesChanged(const QString& interface, const QVariantMap& changed,
                                             const QStringList& /*invalidated*/) {
  if (interface == kStatus)
    Take(changed);
}

void TAccessibilityStatus::Take(const QVariantMap& properties) {
  // A property missing from the map keeps its last value: with IsEnabled true, an update holding
  // only ScreenReaderEnabled=false leaves the result true and emits nothing.
  m_anyTechnology = properties.value("IsEnabled", m_anyTechnology).toBool();
  m_screenReader = properties.value("ScreenReaderEnabled", m_screenReader).toBool();
  Set(m_anyTechnology || m_screenReader);
}

void TAccessibilityStatus::Set(bool enabled) {
  // An empty m_enabled equals neither true nor false, so the first answer is signalled even when
  // it is off.
  if (m_enabled == enabled)
    return;
  m_enabled = enabled;
  emit Changed(enabled);
}

}  // namespace merovin
