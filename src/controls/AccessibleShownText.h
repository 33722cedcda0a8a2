#pragma once

#include <QAccessibleTextInterface>
#include <QString>

class QWidget;

namespace merovin {

// What a widget shows, as text for a screen reader's review of the screen (Orca's flat review
// reads an object's text where it has one, and only its name where not): one line, read only,
// without selection or caret. Each character lies over the whole widget, since none is drawn
// where a reader could point at it alone.
class TAccessibleShownText : public QAccessibleTextInterface {
 public:
  explicit TAccessibleShownText(const QWidget& widget);

  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int startOffset, int endOffset) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

 protected:
  // The text as it stands now.
  virtual QString ShownText() const = 0;

 private:
  const QWidget& m_widget;
};

}  // namespace merovin
