#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTest>
#include <stdexcept>

#include "AppTesting.h"

namespace merovin {
namespace {

class TFailingForm : public TForm {
 public:
  bool failing = true;
  int paints = 0;

 protected:
  void Draw() override {
    ++paints;
    if (failing) {
      throw std::runtime_error("paint failed");
    }
    TForm::Draw();
  }
};

// The box opens in the middle of the window system's paint of the form, on the real X server.
TEST(ExceptionReportScreenTest, AFailedPaintShowsOneBoxAndTheFormPaintsAgainAfterwards) {
  TFailingForm form;
  form.SetClientWidth(300);
  form.SetClientHeight(200);
  const TMessageBoxWatcher watcher([&form] { form.failing = false; });
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !watcher.Texts().isEmpty(); }));
  EXPECT_THAT(watcher.Texts(), testing::ElementsAre("paint failed."));

  const int paintsBefore = form.paints;
  form.repaint();
  EXPECT_EQ(form.paints, paintsBefore + 1);
  EXPECT_EQ(watcher.Texts().size(), 1);
}

}  // namespace
}  // namespace merovin
