#pragma once

#include <QAccessibleWidget>
#include <array>

#include "AccessibleShownText.h"

namespace merovin {

class TArcDial;
class TControl3D;
class TRenderedView;

// A 3D view of an axis frame as a screen reader sees it: a graphic named "Axis frame" whose
// description says where each positive axis of the frame's node points on the screen
// (AxisDirections); where the view cannot draw, both say why. Its text, for a review of the
// screen, is its name and those words.
class TAccessibleAxisFrame : public QAccessibleWidget, public TAccessibleShownText {
 public:
  // What the view shows, and the dials that turn it; each must outlive the view's interface.
  struct TSubject {
    TRenderedView* View = nullptr;
    const TControl3D* Frame = nullptr;
    std::array<TArcDial*, 3> Dials{};  // X, Y, Z
  };

  // Becomes the view's interface, in place of any Qt made for it as the window was built, which
  // no client can have seen before the window shows. Qt deletes it with the view.
  static TAccessibleAxisFrame& Install(const TSubject& subject);

  // The frame in words, or why no view shows it.
  QString Words() const;
  // Tells the frame anew, or why no view shows it: the view's description changed, and each
  // dial's remark becomes the same words, so that a turn is heard on the dial that made it. Call
  // at start, after the frame turned and when the view failed.
  void Retell();

  // The view's focus mark is no part of the picture.
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override;
  using TAccessibleShownText::text;
  void* interface_cast(QAccessible::InterfaceType type) override;

 protected:
  QString ShownText() const override;

 private:
  explicit TAccessibleAxisFrame(const TSubject& subject);

  TSubject m_subject;
};

}  // namespace merovin
