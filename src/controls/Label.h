#pragma once

#include <QString>

#include "StyledControl.h"

namespace merovin {

// One line of text centred both ways in the default family, 14 pixels, bold, in the text colour of
// its style. Takes no pointer input (it goes to the control beneath) and never the focus.
class TLabel : public TStyledControl {
 public:
  // What its drawing throws goes to `reporter`; without one it passes on.
  explicit TLabel(QWidget* parent, const TStyleBook* styleBook = nullptr,
                  TFailureReporter* reporter = nullptr);

  const QString& Text() const { return m_text; }
  void SetText(QString text);
  TAlphaColor TextColor() const { return Style().text; }

 protected:
  void Draw() override;

 private:
  QString m_text;
};

}  // namespace merovin
