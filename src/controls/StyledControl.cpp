/*
 * Finds a control's style and runs its drawing with failures caught for the reporter. Style
 * searches anew at each call, so the setters just store and ask for a repaint.
 */
#include "StyledControl.h"

namespace merovin {

// className is kept as a view, so its characters must outlive the control.
TStyledControl::TStyledControl(QWidget* parent, std::string_view className,
                               TFailureReporter* reporter)
    : QWidget(parent), m_className(className), m_reporter(reporter) {}

void TStyledControl::SetStyleLookup(std::string name) {
  m_styleLookup = std::move(name);
  update();
}

void TStyledControl::SetStyleBook(const TStyleBook* book) {
  m_styleBook = book;
  update();
}

const TStyle& TStyledControl::Style() const {
  return LookupStyle(m_styleBook, m_styleLookup, m_className);
}

void TStyledControl::paintEvent(QPaintEvent*) {
  RunAtBoundary(m_reporter, [this] { Draw(); });
}

}  // namespace merovin
