#include "StyledControl.h"

#include <QCoreApplication>

namespace merovin {

TFailureReporter* ApplicationFailureReporter() {
  return dynamic_cast<TFailureReporter*>(QCoreApplication::instance());
}

TStyledControl::TStyledControl(QWidget* parent, std::string_view className)
    : QWidget(parent), m_className(className) {}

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
  RunAtBoundary(ApplicationFailureReporter(), [this] { Draw(); });
}

}  // namespace merovin
