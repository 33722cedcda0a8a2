#pragma once

#include <QAccessibleWidget>

#include "AccessibleShownText.h"

namespace merovin {

class TfrmMain;

// The main form's 3D view as a screen reader sees it: a graphic named "Axis frame" whose
// description says where each positive axis of Dummy1 points on the screen (AxisDirections). Its
// text, for a review of the screen, is its name and those words.
class TAccessibleAxisFrame : public QAccessibleWidget, public TAccessibleShownText {
 public:
  // The object name by which the view's widget is known.
  static constexpr const char* kViewName = "Viewport3D1";

  explicit TAccessibleAxisFrame(QWidget& view);

  // The interface of the widget named kViewName in a TfrmMain; null for any other object. For
  // QAccessible::installFactory.
  static QAccessibleInterface* Create(const QString& key, QObject* object);
  // Tells the frame of `form` anew, or why no view shows it: the view's description changed, and
  // each dial's remark becomes the same words, so that a turn is heard on the dial that made it.
  // Call at start, after Dummy1 turned and when the view failed.
  static void Retell(TfrmMain& form);
  // The frame of `form` in words, or why no view shows it.
  static QString Words(const TfrmMain& form);

  // The view's focus mark is no part of the picture.
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override;
  using TAccessibleShownText::text;
  void* interface_cast(QAccessible::InterfaceType type) override;

 protected:
  QString ShownText() const override;
};

}  // namespace merovin
