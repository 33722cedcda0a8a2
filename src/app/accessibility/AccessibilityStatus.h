#pragma once

#include <QDBusServiceWatcher>
#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <optional>

namespace merovin {

// The desktop's accessibility switches as they change: org.a11y.Status on the session bus, where
// IsEnabled stands for any assistive technology (an on-screen keyboard, switch access) and
// ScreenReaderEnabled for a screen reader. Qt 6.4 reads them once, as its bridge starts. Unknown
// until the accessibility bus answers; off again when it goes.
class TAccessibilityStatus : public QObject {
  Q_OBJECT

 public:
  explicit TAccessibilityStatus(QObject* parent = nullptr);

  std::optional<bool> Enabled() const { return m_enabled; }

 signals:
  void Changed(bool enabled);

 private slots:
  void PropertiesChanged(const QString& interface, const QVariantMap& changed,
                         const QStringList& invalidated);

 private:
  // Never starts the bus: a desktop without one has no assistive technology.
  void Ask();
  void Take(const QVariantMap& properties);
  void Set(bool enabled);

  QDBusServiceWatcher m_bus;
  bool m_anyTechnology = false;
  bool m_screenReader = false;
  std::optional<bool> m_enabled;
};

}  // namespace merovin
