/*
 * Paints text in the middle of the widget in its style's text colour; the font is set once at
 * construction, and a new text is stored and asks for a repaint.
 */
#include "Label.h"

#include <QPainter>

namespace merovin {

TLabel::TLabel(QWidget* parent, const TStyleBook* styleBook, TFailureReporter* reporter)
    : TStyledControl(parent, "TLabel", reporter) {
  SetStyleBook(styleBook);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  QFont letters = font();
  letters.setPixelSize(14);
  letters.setBold(true);
  setFont(letters);
}

void TLabel::SetText(QString text) {
  m_text = std::move(text);
  update();
}

void TLabel::Draw() {
  QPainter painter(this);
  painter.setPen(QColor::fromRgba(TextColor()));
  painter.drawText(rect(), Qt::AlignCenter, m_text);
}

}  // namespace merovin
