/*
 * Runs a picture schedule through scripted events with no window, device or real clock, and
 * compares the calls it makes with an expected log. The fake view stands on both sides of the
 * schedule: the schedule calls its overrides, which only set a flag, a deadline or a log line, and
 * the events of a case turn these back into calls on the schedule. A posted turn, a repaint, a
 * rest timer or an ordered picture thus stays pending until an event delivers it, except that a
 * wait for the picture delivers it on the spot. One parameterized test runs the whole table of
 * cases.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QSize>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "PictureSchedule.h"

namespace merovin {
namespace {

// A view run by hand: its clock, its rest timer, its event loop and its render thread. What the
// schedule asks of it is written down: "order full 200x100", "wait", "show", "finished".
struct TFakeView : TPictureHost {
  // A flag rather than a count: however often a turn is posted before the next Loop(), the
  // schedule gets a single Turn() for it.
  void PostTurn() override { turnPosted = true; }
  void Repaint() override { repaintAsked = true; }
  // Starting again replaces the earlier deadline, so one timer at most is pending. Started with 80
  // at 1'001'000, it is due at 1'001'080 and fires in the first Wait() that brings the clock
  // there.
  void StartRestTimer(int ms) override { restDueMs = nowMs + ms; }
  void StopRestTimer() override { restDueMs.reset(); }
  bool Order(QSize orderedPx, TPictureKind kind) override {
    const std::string size =
        std::to_string(orderedPx.width()) + "x" + std::to_string(orderedPx.height());
    // A refusal leaves `drawing` as it was, so no picture is owed for it. Its log line names the
    // size but not the kind.
    if (refuse) {
      log.push_back("refused " + size);
      return false;
    }
    log.push_back((kind == TPictureKind::Moving ? "order moving " : "order full ") + size);
    drawing = kind;
    return true;
  }
  // The picture comes back inside this call, so Arrived() runs nested in the schedule's own call
  // that asked for the wait. That is why a case can log "wait" and "show" without a "drawn" event.
  void WaitForPicture() override {
    log.push_back("wait");
    Drawn();
  }
  void Show() override { log.push_back("show"); }

  // The render thread hands back the picture drawn, of the kind ordered.
  void Drawn() {
    // A failure returns from Drawn() alone, before the empty optional is read; the remaining
    // events of the case still run.
    ASSERT_TRUE(drawing.has_value()) << "nothing was ordered";
    // The slot is emptied before Arrived() runs. Cleared afterwards, it would wipe out a next
    // picture ordered from within that call.
    schedule.Arrived(*std::exchange(drawing, std::nullopt));
  }
  void Paint(bool whole) {
    // Cleared before the schedule is called, so that a repaint asked for during this paint stays
    // pending for the next Loop().
    repaintAsked = false;
    schedule.Paint(sizePx);
    if (schedule.Painted(whole))
      log.push_back("finished");
  }
  // Posted events first, then the paints asked for, as Qt delivers them.
  void Loop() {
    // The flag is taken down before Turn(), so a turn posted from within it waits for the next
    // Loop() instead of being lost.
    if (std::exchange(turnPosted, false))
      schedule.Turn(visible, sizePx);
    // Read after the turn, so a repaint the turn asks for is painted in this same Loop(), while a
    // turn posted by the paint waits for the next one.
    if (repaintAsked)
      Paint(true);
  }
  // The clock jumps in one step and the timer fires at its end, so Rested() may see a time past
  // the deadline: due in 80 ms, a "wait 200" fires it 120 ms late. A turn it posts still needs a
  // "loop".
  void Wait(std::int64_t ms) {
    nowMs += ms;
    if (restDueMs && nowMs >= *restDueMs) {
      // Disarmed before the call: the timer fires once, and a restart made inside Rested() is
      // kept.
      restDueMs.reset();
      schedule.Rested();
    }
  }

  // One event of a case: "request", "ended", "loop", "paint", "paint-part", "drawn", "threw",
  // "lost", "gave-up", "refuse", "hide", "expose", "wait MS", "resize W H".
  void Do(const std::string& event) {
    std::istringstream words(event);
    std::string verb;
    words >> verb;
    if (verb == "request") {
      schedule.Request();
    } else if (verb == "ended") {
      schedule.MotionEnded();
    } else if (verb == "loop") {
      Loop();
    } else if (verb == "paint" || verb == "paint-part") {
      Paint(verb == "paint");
    } else if (verb == "drawn") {
      Drawn();
    } else if (verb == "threw") {
      // No picture will come back from a drawing that failed, so the slot is emptied first, here
      // and for "lost" and "gave-up". A later "drawn" without a new order then fails the test.
      drawing.reset();
      schedule.Threw();
    } else if (verb == "lost") {
      drawing.reset();
      schedule.Lost();
    } else if (verb == "gave-up") {
      drawing.reset();
      schedule.GaveUp();
    } else if (verb == "refuse") {
      // Nothing resets this, so every later order in the case is refused too.
      refuse = true;
    } else if (verb == "hide") {
      // The schedule is not told here; it learns of it from the argument of its next Turn().
      visible = false;
    } else if (verb == "expose") {
      visible = true;
      // Painted directly rather than through Loop(), so a turn posted earlier is still pending
      // afterwards.
      Paint(true);
    } else if (verb == "wait") {
      std::int64_t ms = 0;
      words >> ms;
      Wait(ms);
    } else if (verb == "resize") {
      int width = 0, height = 0;
      words >> width >> height;
      sizePx = {width, height};
      // Resized() carries no size and no paint follows by itself: the new size reaches the
      // schedule with the next "paint" or "loop".
      schedule.Resized();
    } else {
      FAIL() << "no such event: " << event;
    }
  }

  std::int64_t nowMs = 1'000'000;
  // Empty while the rest timer is not running.
  std::optional<std::int64_t> restDueMs;
  bool turnPosted = false;
  bool repaintAsked = false;
  bool visible = false;
  bool refuse = false;
  // The kind of the picture being drawn, empty when none is out.
  std::optional<TPictureKind> drawing;
  QSize sizePx{200, 100};
  std::vector<std::string> log;
  // Declared last, so the clock and the fields its host calls use exist before it is built and
  // outlive it. It holds `this`, so the view must stay where it was made.
  TPictureSchedule schedule{[this] { return nowMs; }, *this};
};

struct TScheduleCase {
  // Becomes part of the test's name, so it must be unique in the table and hold only letters,
  // digits and underscores.
  const char* name;
  // Each case but the first starts with the view shown, its first picture painted and the frame
  // long at rest.
  bool fromStart;
  std::vector<std::string> events;
  std::vector<std::string> expected;
  // A row that leaves this out still checks that the schedule is idle at the end.
  bool busyAfter = false;
};

class PictureScheduleTest : public testing::TestWithParam<TScheduleCase> {};

TEST_P(PictureScheduleTest, OrdersShowsAndFinishesAsTheRulesSay) {
  const TScheduleCase& c = GetParam();
  TFakeView view;
  if (!c.fromStart) {
    for (const char* event : {"expose", "loop", "wait 1000"})
      view.Do(event);
    // Stops the case if the common start went wrong, so that its own log is not judged from
    // another state. The clock now stands at 1'001'000.
    ASSERT_THAT(view.log, testing::ElementsAre("order full 200x100", "wait", "show", "finished"));
    view.log.clear();
  }
  for (const std::string& event : c.events)
    view.Do(event);
  // The whole log must match in order, so an extra order or repaint shown fails as well; an empty
  // list demands silence.
  EXPECT_EQ(view.log, c.expected);
  EXPECT_EQ(view.schedule.Busy(), c.busyAfter);
}

const char* const kFullShown[] = {"order full 200x100", "show", "finished"};
std::vector<std::string> Then(std::vector<std::string> first, std::vector<std::string> next) {
  first.insert(first.end(), next.begin(), next.end());
  return first;
}
// The log of one full picture from order to finish, followed by `next`; it matches what the
// opening events of ChangeThen() produce.
std::vector<std::string> FullThen(std::vector<std::string> next) {
  return Then({std::begin(kFullShown), std::end(kFullShown)}, std::move(next));
}
// A change after a pause, drawn and shown; then the frame moves on in quick succession.
std::vector<std::string> ChangeThen(std::vector<std::string> next) {
  // The request falls at 1'001'000 and the clock ends at 1'001'030, so a request that follows
  // comes 30 ms after it and is expected to be drawn as moving.
  return Then({"request", "loop", "drawn", "loop", "wait 30"}, std::move(next));
}

// Limits are pinned from both sides. After a request at 1'001'030, "wait 79" orders nothing and
// "wait 1" more, at 1'001'110, brings the full picture: 80 ms of rest. A full picture that took 50
// ms keeps the next change full, while one that took 51 makes it moving first. Changing either
// limit in the schedule means changing these rows.
INSTANTIATE_TEST_SUITE_P(
    Rules, PictureScheduleTest,
    testing::Values(
        TScheduleCase{"TheFirstPictureWaitsForTheExposeAndIsFullHoweverItWasAsked",
                      true,
                      {"request", "request", "loop", "expose", "loop"},
                      {"order full 200x100", "wait", "show", "finished"}},
        TScheduleCase{"APaintNobodyAskedForOrdersNothing", false, {"paint", "loop"}, {}},
        TScheduleCase{"AChangeIsOrderedAtTheNextTurnAndCountsShownOncePainted", false,
                      ChangeThen({"wait 200", "loop"}), FullThen({})},
        TScheduleCase{"ChangesWhileAPictureIsDrawnAreDrawnNextInOnePicture",
                      false,
                      {"request", "loop", "request", "request", "loop", "drawn", "loop", "drawn",
                       "loop", "wait 100", "loop", "drawn", "loop"},
                      {"order full 200x100", "show", "order moving 200x100", "finished", "show",
                       "finished", "order full 200x100", "show", "finished"}},
        TScheduleCase{"RequestsInQuickSuccessionMoveAndThePauseDrawsTheLastInFull", false,
                      ChangeThen({"request", "loop", "drawn", "loop", "wait 79", "loop", "wait 1",
                                  "loop", "drawn", "loop"}),
                      FullThen({"order moving 200x100", "show", "finished", "order full 200x100",
                                "show", "finished"})},
        TScheduleCase{
            "TheFramePausingBeforeItsMovingPictureArrivesDrawsTheFullOneAfterIt", false,
            ChangeThen({"request", "loop", "wait 100", "loop", "drawn", "loop", "drawn", "loop"}),
            FullThen({"order moving 200x100", "show", "order full 200x100", "finished", "show",
                      "finished"})},
        TScheduleCase{"AFrameSaidToStopBeforeItsPictureIsOrderedIsDrawnInFullAtOnce", false,
                      ChangeThen({"request", "ended", "loop", "drawn", "loop", "wait 100", "loop"}),
                      FullThen({"order full 200x100", "show", "finished"})},
        TScheduleCase{"AFrameSaidToStopWhileItsMovingPictureIsDrawnIsDrawnInFullRightAfter", false,
                      ChangeThen({"request", "loop", "ended", "drawn", "loop", "drawn", "loop",
                                  "wait 100", "loop"}),
                      FullThen({"order moving 200x100", "show", "order full 200x100", "finished",
                                "show", "finished"})},
        TScheduleCase{"ASlowFullPictureMakesTheNextChangeShowFirstInAMovingOne",
                      false,
                      {"request", "loop", "wait 51", "drawn", "loop", "wait 200", "request", "loop",
                       "drawn", "loop", "wait 100", "loop", "drawn", "loop"},
                      FullThen({"order moving 200x100", "show", "finished", "order full 200x100",
                                "show", "finished"})},
        TScheduleCase{"AFullPictureJustQuickEnoughKeepsTheNextChangeFull",
                      false,
                      {"request", "loop", "wait 50", "drawn", "loop", "wait 200", "request", "loop",
                       "drawn", "loop", "wait 100", "loop"},
                      FullThen({std::begin(kFullShown), std::end(kFullShown)})},
        TScheduleCase{"APictureThatThrewIsNotTriedAgainUntilTheNextChange",
                      false,
                      {"request", "loop", "threw", "loop", "paint", "wait 100", "loop", "request",
                       "loop", "drawn", "loop"},
                      Then({"order full 200x100"}, FullThen({}))},
        TScheduleCase{
            "AMovingPictureFollowedByOneThatThrewIsNotDrawnAgainAtRest", false,
            ChangeThen({"request", "loop", "drawn", "loop", "request", "loop", "threw", "wait 100",
                        "loop"}),
            FullThen({"order moving 200x100", "show", "finished", "order moving 200x100"})},
        TScheduleCase{"AStateThatThrowsAsItIsTakenKeepsTheLastPicture",
                      false,
                      {"refuse", "request", "loop", "paint", "wait 100", "loop"},
                      {"refused 200x100"}},
        TScheduleCase{"APictureLostWithTheDeviceWaitsForTheNextChange",
                      false,
                      {"request", "loop", "lost", "loop", "paint"},
                      {"order full 200x100"}},
        TScheduleCase{
            "AViewWithoutADeviceOrdersNothingMore",
            false,
            {"request", "loop", "gave-up", "request", "loop", "paint", "resize 300 200", "paint"},
            {"order full 200x100"}},
        TScheduleCase{"AHiddenViewOrdersItsChangeOnceShownAgain",
                      false,
                      {"hide", "request", "loop", "loop", "expose", "drawn", "loop"},
                      FullThen({})},
        TScheduleCase{"ANewSizeIsOrderedAtItsPaintWhichShowsTheLastPictureMeanwhile",
                      false,
                      {"resize 300 200", "paint", "loop", "drawn", "loop"},
                      {"order full 300x200", "show", "finished"}},
        TScheduleCase{"WhileTheSizeKeepsChangingOnlyTheLatestIsDrawnAndInFullOnceItRests",
                      false,
                      {"resize 300 200", "paint",          "wait 16", "resize 310 205", "paint",
                       "wait 16",        "resize 320 210", "paint",   "drawn",          "loop",
                       "wait 16",        "resize 330 215", "paint",   "wait 100",       "drawn",
                       "loop",           "drawn",          "loop",    "wait 100",       "loop"},
                      {"order full 300x200", "show", "order moving 320x210", "finished", "show",
                       "order full 330x215", "finished", "show", "finished"}},
        TScheduleCase{"ASizeChangedBackWhileItsPictureIsDrawnIsDrawnAgainAtItsOwnSize",
                      false,
                      {"resize 300 200", "paint", "resize 200 100", "paint", "drawn", "loop",
                       "drawn", "loop", "wait 100", "loop", "drawn", "loop"},
                      {"order full 300x200", "show", "order moving 200x100", "finished", "show",
                       "finished", "order full 200x100", "show", "finished"}},
        TScheduleCase{"AChangeAtANewSizeIsLeftToThePaint",
                      false,
                      {"resize 300 200", "request", "loop"},
                      {"order moving 300x200"},
                      true},
        TScheduleCase{"APicturePaintedInPartsCountsShownWithItsLastPart",
                      false,
                      {"request", "loop", "drawn", "paint-part", "paint-part", "paint"},
                      FullThen({})},
        TScheduleCase{"APictureOrderedIsBusyUntilItIsShown",
                      false,
                      {"request", "loop"},
                      {"order full 200x100"},
                      true},
        TScheduleCase{"AMovingPictureShownIsBusyUntilTheFullOneFollows", false,
                      ChangeThen({"request", "loop", "drawn", "loop"}),
                      FullThen({"order moving 200x100", "show", "finished"}), true}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace merovin
