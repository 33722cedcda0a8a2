#pragma once

#include <QString>

#include "HoverControl.h"
#include "Object.h"

namespace merovin {

// A push button: OnClick at a left release over it after a left press on it, at the second press
// of a double click, and at each key-down of Enter, Return or Space while it has the focus. A press
// or Tab gives it the focus. Text centred in the default family, 14 pixels, regular.
class TButton : public THoverControl, public TObject {
 public:
  // What its drawing and OnClick throw goes to `reporter`; without one it passes on.
  TButton(QWidget* parent, TAnimationClock& clock, TFailureReporter* reporter = nullptr);

  const QString& Text() const { return m_text; }
  // Also the name a screen reader announces.
  void SetText(QString text);

  TNotifyEvent OnClick;

  // What every click does: OnClick. A screen reader's press action comes here (TAccessibleButton).
  void Click();

 protected:
  TFailureReporter* FailureReporter() const override { return Reporter(); }
  void Paint(QPainter& painter, const TStyle& style) override;
  bool TakeKey(int key) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  // A left press; one that clicks at once leaves its release nothing to click.
  void Press(const QMouseEvent& event, bool clickNow);
  bool IsOver(QPointF pos) const;

  QString m_text;
  bool m_down = false;
  bool m_clickOnRelease = false;
};

}  // namespace merovin
