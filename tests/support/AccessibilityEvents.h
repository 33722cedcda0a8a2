#pragma once

#include <QAccessible>
#include <QAccessibleValueChangeEvent>
#include <QObject>
#include <QVariant>
#include <vector>

namespace merovin {

// Records the accessibility events sent while it lives, in place of the platform's bridge.
class TAccessibilityEvents {
 public:
  struct TEvent {
    QAccessible::Event Type;
    const QObject* Object;
    QVariant Value;  // a value change's value; none for other events
  };

  TAccessibilityEvents() : m_previous(QAccessible::installUpdateHandler(&Record)) {
    Current() = this;
  }
  TAccessibilityEvents(const TAccessibilityEvents&) = delete;
  TAccessibilityEvents& operator=(const TAccessibilityEvents&) = delete;
  ~TAccessibilityEvents() {
    QAccessible::installUpdateHandler(m_previous);
    Current() = nullptr;
  }

  // Those of one type about one object, in the order sent.
  std::vector<TEvent> Of(QAccessible::Event type, const QObject* object) const {
    std::vector<TEvent> found;
    for (const TEvent& event : m_events) {
      if (event.Type == type && event.Object == object)
        found.push_back(event);
    }
    return found;
  }
  void Clear() { m_events.clear(); }

 private:
  // Qt takes a plain function: it finds the recorder through the one that lives now.
  static TAccessibilityEvents*& Current() {
    static TAccessibilityEvents* current = nullptr;
    return current;
  }
  static void Record(QAccessibleEvent* event) {
    QVariant value;
    if (event->type() == QAccessible::ValueChanged)
      value = static_cast<QAccessibleValueChangeEvent*>(event)->value();
    Current()->m_events.push_back({event->type(), event->object(), value});
  }

  QAccessible::UpdateHandler m_previous;
  std::vector<TEvent> m_events;
};

}  // namespace merovin
