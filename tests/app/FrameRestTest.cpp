#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QWidget>
#include <array>
#include <memory>
#include <ostream>
#include <string>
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
    std::vector<TFrameRest::TDialReset> dialResets;
    for (int i = 0; i < 3; ++i) {
      dials[i] = new TArcDial(&bar, hand.clock);
      dials[i]->setGeometry(8 + 40 * i, 12, 30, 30);
      dials[i]->SetFrequency(10);
      dials[i]->OnChange = [this](TObject*) { frameRest->Turned(); };
      auto& reset = resets.emplace_back(std::make_unique<TFloatAnimation>(*dials[i], hand.clock));
      reset->SetPropertyName("Value");
      reset->SetStartFromCurrent(true);
      reset->SetDuration(0.5f);
      dialResets.push_back({dials[i], reset.get()});
    }
    frameRest = std::make_unique<TFrameRest>(dialResets, [this] { ++rests; });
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

struct TResetCase {
  const char* name;
  std::array<float, 3> start;
  int lastTurnTick;  // of the 30 ms ticks after the click; the animations run 17
};

void PrintTo(const TResetCase& c, std::ostream* out) {
  *out << c.name;
}

class FrameResetTest : public FrameRestFixture, public testing::WithParamInterface<TResetCase> {};

// The frame rests with the reset's last turn, which may come ticks before its animations end.
TEST_P(FrameResetTest, TheResetRestsWithItsLastTurn) {
  const TResetCase& c = GetParam();
  for (int i = 0; i < 3; ++i)
    dials[i]->SetValue(c.start[i]);
  StartReset();
  Tick(c.lastTurnTick - 1);
  EXPECT_EQ(rests, 0) << "the reset still turns the frame";
  Tick(1);
  EXPECT_EQ(rests, 1);
  Tick(17 - c.lastTurnTick);
  EXPECT_FALSE(resets[0]->Running());
  EXPECT_EQ(rests, 1);
}

INSTANTIATE_TEST_SUITE_P(Starts, FrameResetTest,
                         testing::Values(TResetCase{"AllAtTheirLastTick", {90, 0, -180}, 17},
                                         TResetCase{"ATickEarly", {90, 0, 0}, 16},
                                         TResetCase{"HalfWay", {0, 10, 0}, 9}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(FrameRestFixture, ADialLetGoDuringTheResetSaysNothing) {
  dials[0]->SetValue(90);
  StartReset();
  Tick(8);
  QTest::mouseClick(dials[1], Qt::LeftButton, {}, {15, 0});
  QCoreApplication::processEvents();
  EXPECT_EQ(rests, 0);
  Tick(9);
  EXPECT_EQ(rests, 1) << "once the reset stopped turning the frame";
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
