#pragma once

#include <QAccessibleWidget>

#include "Math3D.h"

namespace merovin {

// The main form's 3D view as a screen reader sees it: a graphic named "Axis frame" whose
// description says where each positive axis of Dummy1 points on the screen, e.g. "+X right,
// +Y down and away, +Z away and up".
class TAccessibleAxisFrame : public QAccessibleWidget {
 public:
  // The object name by which the view's widget is known.
  static constexpr const char* kViewName = "Viewport3D1";

  explicit TAccessibleAxisFrame(QWidget& view);

  // The interface of the widget named kViewName in a TfrmMain; null for any other object. For
  // QAccessible::installFactory.
  static QAccessibleInterface* Create(const QString& key, QObject* object);
  // Tells a screen reader that the view of `form` has a new description: call after Dummy1 turned.
  static void FrameTurned(QWidget& form);

  QString text(QAccessible::Text t) const override;

 private:
  TMatrix3D m_camera;
};

}  // namespace merovin
