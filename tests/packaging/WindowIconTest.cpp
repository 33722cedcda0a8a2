#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QIcon>
#include <QList>
#include <QSize>
#include <QTimer>
#include <QWindow>

#include "Application.h"

namespace merovin {
namespace {

TApplication& App() {
  return *static_cast<TApplication*>(QCoreApplication::instance());
}

// Notes whether the program's windows carried an icon when the form drew its first picture.
class TWatchedForm : public TForm {
 public:
  static inline bool iconAtFirstPicture = true;

 protected:
  void Draw() override {
    if (!m_drawn) {
      m_drawn = true;
      iconAtFirstPicture = !QGuiApplication::windowIcon().isNull();
    }
    TForm::Draw();
  }

 private:
  bool m_drawn = false;
};

// The icon every window carries once the main form is on screen. Built once, as the program runs
// once.
class WindowIcon : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    TWatchedForm* form = nullptr;
    App().CreateForm(form);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (form && form->windowHandle() && form->windowHandle()->isExposed()) {
        shown = QGuiApplication::windowIcon();
        form->close();
      }
    });
    poll.start(10);
    App().Run();
  }

  static inline QIcon shown;
};

TEST_F(WindowIcon, CarriesNineSquareImagesFrom16To256Pixels) {
  const QList<QSize> expected = {{16, 16}, {22, 22}, {24, 24},   {32, 32},  {48, 48},
                                 {64, 64}, {96, 96}, {128, 128}, {256, 256}};
  EXPECT_EQ(shown.availableSizes(), expected);
}

TEST_F(WindowIcon, EachSizeHoldsAnImageOfThatSize) {
  ASSERT_FALSE(shown.isNull());
  for (const QSize& size : shown.availableSizes()) {
    EXPECT_EQ(shown.pixmap(size).size(), size);
  }
}

// Decoding and handing over the images would delay the first picture; the icon follows it.
TEST_F(WindowIcon, ArrivesRightAfterTheFirstPicture) {
  EXPECT_FALSE(TWatchedForm::iconAtFirstPicture);
  EXPECT_FALSE(shown.isNull());
}

TEST_F(WindowIcon, DesktopFileNameMatchesTheLauncherEntry) {
  EXPECT_EQ(QGuiApplication::desktopFileName(), "merovin");
}

}  // namespace
}  // namespace merovin
