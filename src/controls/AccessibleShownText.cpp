/*
 * Serves one line of text to a screen reader, asking ShownText anew at each call, so offsets are
 * always measured against the present text.
 */
#include "AccessibleShownText.h"

#include <QRect>
#include <QWidget>
#include <algorithm>

namespace merovin {

TAccessibleShownText::TAccessibleShownText(const QWidget& widget) : m_widget(widget) {}

void TAccessibleShownText::selection(int, int* startOffset, int* endOffset) const {
  *startOffset = 0;
  *endOffset = 0;
}

QString TAccessibleShownText::text(int startOffset, int endOffset) const {
  const QString shown = ShownText();
  // -1 stands for the end, as AT-SPI asks for the whole text.
  const auto end = endOffset < 0 ? shown.size() : std::min<qsizetype>(endOffset, shown.size());
  // Start is held to the end already found: with 10 characters, (4, -1) gives the last six, and
  // (8, 3) gives an empty string.
  const auto start = std::clamp<qsizetype>(startOffset, 0, end);
  return shown.mid(start, end - start);
}

int TAccessibleShownText::characterCount() const {
  return static_cast<int>(ShownText().size());
}

QRect TAccessibleShownText::characterRect(int offset) const {
  if (offset < 0 || offset >= characterCount())
    return {};
  return {m_widget.mapToGlobal(QPoint(0, 0)), m_widget.size()};
}

int TAccessibleShownText::offsetAtPoint(const QPoint& point) const {
  // All characters share the widget's rectangle, so a point inside it can only mean the first one;
  // with no text there is none to name.
  return characterCount() > 0 && m_widget.rect().contains(m_widget.mapFromGlobal(point)) ? 0 : -1;
}

QString TAccessibleShownText::attributes(int, int* startOffset, int* endOffset) const {
  *startOffset = 0;
  *endOffset = characterCount();
  // No attributes, reported as a single run over the whole text.
  return {};
}

}  // namespace merovin
