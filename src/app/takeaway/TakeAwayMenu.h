#pragma once

#include <QImage>
#include <QMenu>
#include <QObject>
#include <QString>
#include <array>

#include "ArcDial.h"
#include "Control3D.h"
#include "RenderedView.h"

namespace merovin {

// What a person takes away from the window: the view's picture, copied or saved as a PNG file, and
// the orientation as text. A context menu over the view (the right button; the Menu key or
// Shift+F10 anywhere in the window) holds the three, and their shortcuts work anywhere in the
// window.
class TTakeAwayMenu : public QObject {
 public:
  // What the entries read; each must outlive the menu.
  struct TSource {
    TRenderedView* View = nullptr;
    std::array<const TArcDial*, 3> Dials{};  // X, Y, Z
    const TControl3D* Frame = nullptr;
  };

  TTakeAwayMenu(QWidget& window, TSource source);

  QMenu& Menu() { return m_menu; }
  QAction& CopyPicture() { return *m_copyPicture; }
  QAction& SavePicture() { return *m_savePicture; }
  QAction& CopyOrientation() { return *m_copyOrientation; }

  // The view as it shows now, at its device pixels; null where it cannot draw.
  QImage Picture() const;
  // e.g. "merovin-x30-y60-z0.png"
  QString DefaultFileName() const;
  QString OrientationText() const;

  // Shows the menu at a point on the screen.
  void Popup(QPoint globalPos);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SavePictureAs();
  // Where a menu opened by a key appears: at the widget with the focus, else over the view.
  QPoint KeyboardPopupPos() const;

  QWidget& m_window;
  TSource m_source;
  QMenu m_menu;
  QAction* m_copyPicture;
  QAction* m_savePicture;
  QAction* m_copyOrientation;
};

}  // namespace merovin
