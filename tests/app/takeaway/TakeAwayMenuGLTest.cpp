/*
 * Exercises the take-away menu of a real, active main form: its entries as a screen reader gets
 * them, the ways to open it, and what its actions put on the clipboard or on disk. Tests turn the
 * dials by steps, trigger an action by key or directly, then compare the result with the picture
 * or the numbers shown. Saving brings up modal dialogs, which AnswerDialogs answers from a timer
 * while the action is still running. The clipboard is shared by the whole process, so it is
 * cleared before and after the tests.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "HandClock.h"
#include "OrientationReport.h"
#include "RenderAfter.h"
#include "frmuMain.h"

namespace merovin {
namespace {

// The main form shown and active, with its first picture drawn.
class TakeAway : public testing::Test {
 protected:
  void SetUp() override {
    form.show();
    form.activateWindow();
    // Key presses and shortcuts need an active window, so a test does not go on without one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    FirstPicture(*form.Viewport3D1);
    QGuiApplication::clipboard()->clear();
  }

  void TearDown() override {
    form.TakeAway->Menu().hide();
    QGuiApplication::clipboard()->clear();
  }

  // Answers the modal dialogs that `open` brings, each as it comes: a file dialog by choosing
  // `path`, a message box by reading its text (returned) and closing it.
  QString AnswerDialogs(const QString& path, const std::function<void()>& open) {
    // Keeps the text of the last message box, and stays empty if none came.
    QString told;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (auto* files = qobject_cast<QFileDialog*>(modal)) {
        // Typed, as a person would: selectFile leaves a name field that has the focus alone.
        QLineEdit* name = files->findChild<QLineEdit*>();
        // Read before the path overwrites it, so that a test can check the suggested file name.
        offeredName = name->text();
        name->setText(path);
        // accept is protected in QFileDialog but public in QDialog. The call is virtual, so the
        // file dialog's own version still runs.
        static_cast<QDialog*>(files)->accept();
      } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        told = box->text();
        box->accept();
      }
    });
    // The timer must run before open is called: open returns once the dialogs are closed, and
    // until then their event loop delivers the timeouts.
    poll.start(20);
    open();
    return told;
  }

  QString offeredName;
  THandClock hand;
  // Declared after hand, since members are built in order and the form takes hand's clock.
  TfrmMain form{hand.clock};
};

TEST_F(TakeAway, TheMenuHoldsItsThreeEntriesWithTheirShortcutsForAScreenReader) {
  QMenu& menu = form.TakeAway->Menu();
  const struct {
    const char* name;
    const char* keys;
  } entries[] = {{"Copy Picture", "Ctrl+C"},
                 {"Save Picture…", "Ctrl+S"},
                 {"Copy Orientation", "Ctrl+Shift+C"}};
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&menu);
  ASSERT_NE(accessible, nullptr);
  ASSERT_EQ(accessible->childCount(), 3);
  for (int i = 0; i < 3; ++i) {
    QAccessibleInterface* item = accessible->child(i);
    EXPECT_EQ(item->role(), QAccessible::MenuItem);
    EXPECT_EQ(item->text(QAccessible::Name), entries[i].name);
    EXPECT_EQ(item->text(QAccessible::Accelerator), entries[i].keys);
  }
}

TEST_F(TakeAway, TheMenuOpensByTheRightButtonOverTheViewAndByKeysAnywhere) {
  QMenu& menu = form.TakeAway->Menu();
  QWindow* window = form.windowHandle();
  // Through the window, as the window system delivers a click, so that Qt makes a context menu
  // request of it.
  QTest::mouseClick(window, Qt::RightButton, {}, QPoint(300, 200));
  EXPECT_TRUE(QTest::qWaitFor([&] { return menu.isVisible(); }, 2000))
      << "right button on the view";
  menu.hide();
  // The button's geometry is relative to Layout1, so the position of Layout1 is added to get a
  // point in the window.
  QTest::mouseClick(window, Qt::RightButton, {},
                    form.Button1->geometry().center() + form.Layout1->pos());
  // A menu that stays away gives nothing to wait for, so this check needs a fixed time.
  QTest::qWait(100);
  EXPECT_FALSE(menu.isVisible()) << "right button on the bar";
  for (const auto& [key, modifiers] :
       {std::pair{Qt::Key_F10, Qt::ShiftModifier}, std::pair{Qt::Key_Menu, Qt::NoModifier}}) {
    QTest::keyClick(form.Button1, key, modifiers);
    EXPECT_TRUE(QTest::qWaitFor([&] { return menu.isVisible(); }, 2000)) << key;
    menu.hide();
  }
}

TEST_F(TakeAway, CopyPictureAndItsShortcutPutTheViewsPictureOnTheClipboard) {
  form.ArcDial_X->Step(3);
  const QImage shown = RenderAfter(*form.Viewport3D1, [&] { form.ArcDial_Y->Step(-2); });
  // The picture is in device pixels, hence the widget's size times the pixel ratio.
  ASSERT_EQ(shown.size(), form.Viewport3D1->size() * form.devicePixelRatio());
  QTest::keyClick(form.Button1, Qt::Key_C, Qt::ControlModifier);
  const QImage copied = QGuiApplication::clipboard()->image();
  ASSERT_FALSE(copied.isNull()) << "Ctrl+C copied no image";
  // Both sides are brought to one format without alpha, so that the comparison is of colours and
  // not of how each image is stored.
  EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32),
            shown.convertToFormat(QImage::Format_RGB32));
  // Cleared so that the second check cannot pass on the picture left by the shortcut.
  QGuiApplication::clipboard()->clear();
  form.TakeAway->CopyPicture().trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
            shown.convertToFormat(QImage::Format_RGB32));
}

TEST_F(TakeAway, CopyOrientationGivesTheDialsAndTheFramesOwnNumbers) {
  form.ArcDial_X->Step(9);
  form.ArcDial_Y->Step(9);
  QTest::keyClick(form.Button1, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  const QString text = QGuiApplication::clipboard()->text();
  // A step is 10 degrees, so nine steps on X and on Y make 90, 90 and 0.
  EXPECT_EQ(text.toStdString(), OrientationReport({90, 90, 0}, form.Dummy1->Quaternion()));
  // X then Y about the frame's own axes: a third of a turn about (1, 1, 1).
  EXPECT_TRUE(text.contains("Axis and angle: (0.577350, 0.577350, 0.577350), 119.99"))
      << qPrintable(text);
}

TEST_F(TakeAway, SavePictureOffersTheDialsInTheNameAndWritesThePictureShown) {
  form.ArcDial_X->Step(3);
  form.ArcDial_Y->Step(6);
  form.ArcDial_Z->Step(-1);
  // The last step is taken inside RenderAfter so that the picture shows all the steps. Z has then
  // gone two steps back, which gives z-20 in the name.
  const QImage shown = RenderAfter(*form.Viewport3D1, [&] { form.ArcDial_Z->Step(-1); });
  QTemporaryDir folder;
  const QString path = folder.filePath("saved.png");
  // An empty answer means that no message box reported a failure.
  EXPECT_EQ(
      AnswerDialogs(path, [&] { QTest::keyClick(form.Button1, Qt::Key_S, Qt::ControlModifier); }),
      "");
  EXPECT_EQ(offeredName, "merovin-x30-y60-z-20.png");
  const QImage saved(path);
  ASSERT_FALSE(saved.isNull()) << "nothing saved at " << qPrintable(path);
  EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32),
            shown.convertToFormat(QImage::Format_RGB32));
}

TEST_F(TakeAway, AFailedSaveNamesTheFileAndTheReasonAndLeavesNothing) {
  QTemporaryDir folder;
  // The folder "missing" does not exist, so the file cannot be opened for writing.
  const QString path = folder.filePath("missing/saved.png");
  const QString told = AnswerDialogs(path, [&] { form.TakeAway->SavePicture().trigger(); });
  EXPECT_TRUE(told.contains(path)) << qPrintable(told);
  EXPECT_TRUE(told.contains("No such file or directory")) << qPrintable(told);
  // Neither a partial file nor the missing folder may have been created.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{});
}

}  // namespace
}  // namespace merovin
