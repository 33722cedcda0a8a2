#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QString>
#include <QStringList>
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

}  // namespace merovin
