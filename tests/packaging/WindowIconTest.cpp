#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QIcon>
#include <QList>
#include <QSize>

namespace merovin {
namespace {

// The one icon group the program's windows carry: nine square images, 16 to 256 pixels.
TEST(WindowIcon, CarriesNineSquareImagesFrom16To256Pixels) {
  const QList<QSize> expected = {{16, 16}, {22, 22}, {24, 24},   {32, 32},  {48, 48},
                                 {64, 64}, {96, 96}, {128, 128}, {256, 256}};
  EXPECT_EQ(QGuiApplication::windowIcon().availableSizes(), expected);
}

TEST(WindowIcon, EachSizeHoldsAnImageOfThatSize) {
  const QIcon icon = QGuiApplication::windowIcon();
  for (const QSize& size : icon.availableSizes()) {
    EXPECT_EQ(icon.pixmap(size).size(), size);
  }
}

TEST(WindowIcon, DesktopFileNameMatchesTheLauncherEntry) {
  EXPECT_EQ(QGuiApplication::desktopFileName(), "merovin");
}

}  // namespace
}  // namespace merovin
