#pragma once

#include <QWidget>
#include <string>
#include <string_view>

#include "FailureReporter.h"
#include "StyleBook.h"

namespace merovin {

// A control that draws with a style found by the style lookup rule: its StyleLookup in the form's
// style book, then in the default style, else its class name without the "T" followed by "style".
class TStyledControl : public QWidget {
 public:
  const std::string& StyleLookup() const { return m_styleLookup; }
  void SetStyleLookup(std::string name);
  // The form's style book; null searches the default style only. Must outlive the control.
  const TStyleBook* StyleBook() const { return m_styleBook; }
  void SetStyleBook(const TStyleBook* book);

 protected:
  TStyledControl(QWidget* parent, std::string_view className, TFailureReporter* reporter);

  const TStyle& Style() const;
  // Where what the control's drawing and handlers throw is reported; null passes it on.
  TFailureReporter* Reporter() const { return m_reporter; }

  // Draws the control; what it throws is reported, not passed to the window system.
  virtual void Draw() = 0;
  void paintEvent(QPaintEvent* event) final;

 private:
  std::string_view m_className;
  std::string m_styleLookup;
  const TStyleBook* m_styleBook = nullptr;
  TFailureReporter* m_reporter;
};

}  // namespace merovin
