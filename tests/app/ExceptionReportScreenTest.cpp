#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTest>
#include <stdexcept>

#include "AppTesting.h"
#include "HandClock.h"
#include "RenderAfter.h"
#include "frmuMain.h"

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

// A node of the scene that throws as its picture is taken, until hidden.
class TThrowingNode : public TControl3D {
 public:
  void Record(TSceneSnapshot&) const override { throw std::runtime_error("drawing failed"); }
};

// The main form's view reports what its drawing throws to the application, which shows it; the
// view keeps its last picture and draws again once asked.
TEST(ExceptionReportScreenTest, AFailedPictureOfTheMainFormsViewShowsOneBoxAndTheViewGoesOn) {
  THandClock hand;
  TfrmMain form(hand.clock);
  const TMessageBoxWatcher watcher([] {});
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  const QImage first = FirstPicture(*form.Viewport3D1);
  TThrowingNode* node = form.Viewport3D1->AddChild(std::make_unique<TThrowingNode>());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !watcher.Texts().isEmpty(); }));
  EXPECT_THAT(watcher.Texts(), testing::ElementsAre("drawing failed."));
  EXPECT_TRUE(form.Viewport3D1->Image().convertToFormat(QImage::Format_ARGB32) == first);
  EXPECT_TRUE(RenderAfter(*form.Viewport3D1, [&] { node->SetVisible(false); }) == first);
  EXPECT_EQ(watcher.Texts().size(), 1);
}

}  // namespace
}  // namespace merovin
