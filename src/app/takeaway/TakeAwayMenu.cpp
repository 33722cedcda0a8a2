/*
 * Hands the view's picture and the orientation text to the clipboard or a file. The constructor
 * wires three actions to handlers that read the sources afresh at each trigger, so nothing is
 * cached between uses. The menu opens by two ways, an event filter on the window and two key
 * shortcuts, and both end in Popup. Copying and saving share Picture, whose null result stops
 * either one.
 */
#include "TakeAwayMenu.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QShortcut>
#include <QStandardPaths>

#include "FramePhrases.h"
#include "OrientationReport.h"
#include "PngFile.h"

namespace merovin {

namespace {

// Looks text up when called, so the entries' labels keep the language in force at construction.
QString Translated(const char* text) {
  return QCoreApplication::translate("TakeAwayMenu", text);
}

// The menu owns the returned action; the window only lists it.
QAction* AddEntry(QWidget& window, QMenu& menu, const QString& text, const QKeySequence& keys) {
  QAction* action = menu.addAction(text);
  action->setShortcut(keys);
  action->setShortcutContext(Qt::WindowShortcut);
  // The window's own actions, so that the shortcuts work while the menu is closed.
  window.addAction(action);
  return action;
}

}  // namespace

// m_menu is declared before the three actions, so it exists by the time AddEntry fills it.
TTakeAwayMenu::TTakeAwayMenu(QWidget& window, TSource source)
    : QObject(&window),
      m_window(window),
      m_source(source),
      m_menu(&window),
      m_copyPicture(AddEntry(window, m_menu,
                             Translated(QT_TRANSLATE_NOOP("TakeAwayMenu", "Copy Picture")),
                             QKeySequence::Copy)),
      m_savePicture(AddEntry(window, m_menu,
                             Translated(QT_TRANSLATE_NOOP("TakeAwayMenu", "Save Picture…")),
                             QKeySequence::Save)),
      m_copyOrientation(AddEntry(window, m_menu,
                                 Translated(QT_TRANSLATE_NOOP("TakeAwayMenu", "Copy Orientation")),
                                 QKeySequence("Ctrl+Shift+C"))) {
  connect(m_copyPicture, &QAction::triggered, this, [this] {
    if (const QImage picture = Picture(); !picture.isNull())
      QGuiApplication::clipboard()->setImage(picture);
  });
  connect(m_savePicture, &QAction::triggered, this, [this] { SavePictureAs(); });
  connect(m_copyOrientation, &QAction::triggered, this,
          [this] { QGuiApplication::clipboard()->setText(OrientationText()); });
  // A picture is there to take only where the view can draw.
  const auto followView = [this] {
    m_copyPicture->setEnabled(m_source.View->DeviceAvailable());
    m_savePicture->setEnabled(m_source.View->DeviceAvailable());
  };
  // The device may have failed before this menu existed, hence the direct call as well. Copy
  // Orientation stays enabled, since it needs no drawing.
  connect(m_source.View, &TRenderedView::DeviceFailed, this, followView);
  followView();
  for (const QKeySequence& keys : {QKeySequence(Qt::Key_Menu), QKeySequence("Shift+F10")}) {
    auto* shortcut = new QShortcut(keys, &window);
    connect(shortcut, &QShortcut::activated, this, [this] { Popup(KeyboardPopupPos()); });
  }
  // The right button over the view: its context menu event, which the view leaves to the window.
  window.installEventFilter(this);
}

QImage TTakeAwayMenu::Picture() const {
  if (!m_source.View->DeviceAvailable())
    return {};
  QImage picture = m_source.View->grab().toImage();
  // Relabels without resampling: a 400 x 300 view at ratio 2 is grabbed as 800 x 600 pixels and
  // stays so, now counted one to one.
  picture.setDevicePixelRatio(1);
  return picture;
}

QString TTakeAwayMenu::DefaultFileName() const {
  const auto& [x, y, z] = m_source.Dials;
  // Whole degrees, sign kept: -45, 0 and 89.6 give merovin-x-45-y0-z90.png.
  return QString("merovin-x%1-y%2-z%3.png")
      .arg(qRound(x->AccessibleValue()))
      .arg(qRound(y->AccessibleValue()))
      .arg(qRound(z->AccessibleValue()));
}

QString TTakeAwayMenu::OrientationText() const {
  const auto& [x, y, z] = m_source.Dials;
  return QString::fromStdString(OrientationReport({x->Value(), y->Value(), z->Value()},
                                                  m_source.Frame->Quaternion(),
                                                  TranslatedReportPhrases()));
}

void TTakeAwayMenu::Popup(QPoint globalPos) {
  m_menu.popup(globalPos);
}

bool TTakeAwayMenu::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &m_window && event->type() == QEvent::ContextMenu) {
    auto* request = static_cast<QContextMenuEvent*>(event);
    // The filter sees the event as the window gets it, with its position in window coordinates.
    // With the view's corner at (200, 0), a click at (150, 40) becomes (-50, 40), outside the
    // view, and is passed on.
    const QPoint inView = m_source.View->mapFrom(&m_window, request->pos());
    if (request->reason() != QContextMenuEvent::Mouse || m_source.View->rect().contains(inView)) {
      Popup(request->reason() == QContextMenuEvent::Mouse ? request->globalPos()
                                                          : KeyboardPopupPos());
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

QPoint TTakeAwayMenu::KeyboardPopupPos() const {
  const QWidget* focus = m_window.focusWidget();
  // isAncestorOf is false for the window itself, so focus resting there counts as none and the
  // view is used.
  const QWidget* at = focus && m_window.isAncestorOf(focus) ? focus : m_source.View;
  return at->mapToGlobal(at->rect().center());
}

void TTakeAwayMenu::SavePictureAs() {
  // Grabbed before the dialog opens, so the file holds what the view showed when saving was asked
  // for, even if it changes meanwhile.
  const QImage picture = Picture();
  if (picture.isNull())
    return;
  QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  if (folder.isEmpty() || !QDir(folder).exists())
    folder = QDir::homePath();
  //: The title of the file dialog and of the box that tells a failure.
  const QString title = Translated(QT_TRANSLATE_NOOP("TakeAwayMenu", "Save Picture"));
  const QString path = QFileDialog::getSaveFileName(
      &m_window, title, QDir(folder).filePath(DefaultFileName()),
      //: The file dialog's filter; the pattern in brackets stays as it is.
      Translated(QT_TRANSLATE_NOOP("TakeAwayMenu", "PNG images (*.png)")));
  if (path.isEmpty())
    return;
  // Both texts go in by one arg call: with chained calls, a %2 inside the path would be taken for
  // the placeholder.
  if (const QString failure = SavePng(picture, path); !failure.isEmpty())
    QMessageBox::warning(
        &m_window, title,
        //: %1: the file's path; %2: why, in the system's or Qt's words.
        Translated(QT_TRANSLATE_NOOP("TakeAwayMenu", "The picture could not be saved as %1: %2."))
            .arg(path, failure));
}

}  // namespace merovin
