#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <string>
#include <utility>

#include "Application.h"

namespace merovin {

inline TApplication& App() {
  return *static_cast<TApplication*>(QCoreApplication::instance());
}

// Names a parameterised case after its `name`.
struct TCaseName {
  template <class TCase>
  std::string operator()(const testing::TestParamInfo<TCase>& caseInfo) const {
    return caseInfo.param.name;
  }
};

// Collects the reported texts instead of opening boxes; the previous reporter comes back after.
class TRecordedReports {
 public:
  // whileReporting runs inside each report, as a box's own event loop would.
  explicit TRecordedReports(std::function<void()> whileReporting = {})
      : m_previous(App().ExceptionReporter()) {
    App().SetExceptionReporter([this, whileReporting](const QString& text) {
      m_texts.append(text);
      if (whileReporting) {
        whileReporting();
      }
    });
  }
  TRecordedReports(const TRecordedReports&) = delete;
  TRecordedReports& operator=(const TRecordedReports&) = delete;
  ~TRecordedReports() { App().SetExceptionReporter(std::move(m_previous)); }

  const QStringList& Texts() const { return m_texts; }

 private:
  TApplication::TExceptionReporter m_previous;
  QStringList m_texts;
};

// Records every message box shown and runs `whileOpen` inside its loop before accepting it.
class TMessageBoxWatcher : public QObject {
 public:
  explicit TMessageBoxWatcher(std::function<void()> whileOpen) : m_whileOpen(std::move(whileOpen)) {
    QCoreApplication::instance()->installEventFilter(this);
  }

  const QStringList& Texts() const { return m_texts; }
  const QList<QMessageBox::Icon>& Icons() const { return m_icons; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* box = qobject_cast<QMessageBox*>(watched);
    if (box != nullptr && event->type() == QEvent::Show) {
      m_texts.append(box->text());
      m_icons.append(box->icon());
      QTimer::singleShot(0, box, [this, box] {
        m_whileOpen();
        box->accept();
      });
    }
    return false;
  }

 private:
  std::function<void()> m_whileOpen;
  QStringList m_texts;
  QList<QMessageBox::Icon> m_icons;
};

}  // namespace merovin
