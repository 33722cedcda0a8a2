#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QWidget>
#include <array>
#include <memory>
#include <vector>

#include "ArcDial.h"
#include "FloatAnimation.h"
#include "FrameRest.h"
#include "HandClock.h"

namespace merovin {
namespace {

// Three dials and their reset animations on a hand-driven clock, each change a turn of the frame,
// counting the moments the frame is said to rest.
struct FrameRestFixture : testing::Test {
  THandClock hand;
  QWidget bar;
  std::array<TArcDial*, 3> dials{};
  std::vector<std::unique_ptr<TFloatAnimation>> resets;
  std::unique_ptr<TFrameRest> frameRest;
  int rests = 0;

  void SetUp() override {
    bar.resize(120, 50);
    std::vector<const TAnimation*> animations;
    for (int i = 0; i < 3; ++i) {
      dials[i] = new TArcDial(&bar, hand.clock);
      dials[i]->setGeometry(8 + 40 * i, 12, 30, 30);
      dials[i]->SetFrequency(10);
      dials[i]->OnChange = [this](TObject*) { frameRest->Turned(); };
      auto& reset = resets.emplace_back(std::make_unique<TFloatAnimation>(*dials[i], hand.clock));
      reset->SetPropertyName("Value");
      reset->SetStartFromCurrent(true);
      reset->SetDuration(0.5f);
      animations.push_back(reset.get());
    }
    frameRest = std::make_unique<TFrameRest>(std::vector<QWidget*>(dials.begin(), dials.end()),
                                             animations, [this] { ++rests; });
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
  }

  // Each tick as the event loop would run it, with what it posted.
  void Tick(int count) {
    for (int i = 0; i < count; ++i) {
      hand.Advance(30);
      QCoreApplication::processEvents();
    }
  }
  void StartReset() {
    for (auto& reset : resets)
      reset->Start();
  }
};

TEST_F(FrameRestFixture, ADragRestsOnceItsButtonIsLetGo) {
  QTest::mousePress(dials[0], Qt::LeftButton, {}, {29, 15});
  QTest::mouseMove(dials[0], {15, 0});
  QTest::mouseMove(dials[0], {0, 15});
  QCoreApplication::processEvents();
  ASSERT_EQ(dials[0]->Value(), -180);
  EXPECT_EQ(rests, 0) << "the hand still holds the dial";
  QTest::mouseRelease(dials[0], Qt::LeftButton, {}, {0, 15});
  QCoreApplication::processEvents();
  EXPECT_EQ(rests, 1);
}

TEST_F(FrameRestFixture, TheResetRestsAfterItsLastTickAndNotWhenADialIsLetGoMeanwhile) {
  dials[0]->SetValue(90);
  dials[2]->SetValue(-180);
  StartReset();
  Tick(8);
  QTest::mouseClick(dials[1], Qt::LeftButton, {}, {15, 0});
  Tick(8);
  EXPECT_EQ(rests, 0) << "the reset still turns the frame";
  Tick(1);
  ASSERT_EQ(dials[2]->Value(), 0);
  EXPECT_EQ(rests, 1);
}

// Nothing tells these apart from the first of many: the view's pause does.
TEST_F(FrameRestFixture, AStepOrAResetThatTurnsNothingSaysNothing) {
  dials[0]->Step(1);
  dials[1]->SetValue(40);
  QCoreApplication::processEvents();
  dials[0]->SetValue(0);
  dials[1]->SetValue(0);
  StartReset();
  Tick(17);
  EXPECT_FALSE(resets[0]->Running());
  EXPECT_EQ(rests, 0);
}

}  // namespace
}  // namespace merovin
