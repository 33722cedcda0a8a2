/*
 * Checks three stages of losing the window system: the text that names the broken connection, the
 * recognition of Qt's messages about it, and the end of the process. The first two are calls on
 * plain strings. The last needs a death test, because TWindowSystemLoss ends the process from
 * whichever thread logs the loss.
 */
#include "WindowSystemLoss.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstdlib>
#include <string>
#include <thread>

namespace merovin {
namespace {

struct TLossCase {
  const char* platform;
  const char* display;
  const char* waylandDisplay;
  const char* text;
};

class WindowSystemLossText : public testing::TestWithParam<TLossCase> {};

TEST_P(WindowSystemLossText, NamesTheDisplayThePlatformTalkedTo) {
  const TLossCase& c = GetParam();
  const TTranslations words;  // in the tests' C locale, the program's own
  // The qualified name is needed: inside the test, the plain name means the fixture class, which
  // hides the function.
  EXPECT_EQ(merovin::WindowSystemLossText(QString::fromLatin1(c.platform), c.display,
                                          c.waylandDisplay, words),
            c.text);
}

// The platform picks the variable, not which variables are set: the xcb row ignores wayland-1. A
// null display is told as unset, and wayland-egl counts as Wayland.
INSTANTIATE_TEST_SUITE_P(
    Platforms, WindowSystemLossText,
    testing::Values(
        TLossCase{"xcb", ":5", "wayland-1",
                  "lost the window system: the connection to the X server at DISPLAY=:5 broke"},
        TLossCase{"wayland", ":5", "wayland-1",
                  "lost the window system: the connection to the Wayland compositor at "
                  "WAYLAND_DISPLAY=wayland-1 broke"},
        TLossCase{"wayland-egl", nullptr, nullptr,
                  "lost the window system: the connection to the Wayland compositor at "
                  "WAYLAND_DISPLAY unset broke"},
        TLossCase{"vnc", ":5", nullptr,
                  "lost the window system: the connection to the window system of the platform "
                  "vnc broke"}));

TEST(WindowSystemLoss, KnowsQtsWordsForABrokenConnectionAndNoOthers) {
  for (const char* words : {"The X11 connection broke (error 1). Did the X11 server die?",
                            "The Wayland connection broke. Did the Wayland compositor die?",
                            "The Wayland connection experienced a fatal error: Protocol error"})
    EXPECT_TRUE(IsWindowSystemLoss(QString::fromLatin1(words))) << words;
  // A connection that never came about, or a single X error, is not a broken connection.
  for (const char* words : {"could not connect to display :5", "Failed to create wl_display",
                            "QXcbConnection: XCB error: 3 (BadWindow)"})
    EXPECT_FALSE(IsWindowSystemLoss(QString::fromLatin1(words))) << words;
}

TEST(WindowSystemLossDeathTest, TellsOneLineAndEndsTheProcessWhicheverThreadNoticesFirst) {
  const auto lose = [] {
    qInstallMessageHandler(nullptr);  // Qt's own, which writes to standard error
    const TWindowSystemLoss watch("merovin", "the one line");
    qWarning("unrelated");
    // The loss is first noticed off the main thread. The process should end there with code 1, so
    // neither the join nor the lines after it complete; reaching the exit with code 2 would fail
    // the test.
    std::thread([] {
      qWarning("The X11 connection broke (error 1). Did the X11 server die?");
    }).join();
    qWarning("The X11 connection broke (error 1). Did the X11 server die?");
    std::_Exit(2);
  };
  // The dying process starts a thread: it must not be a fork of this one, which has threads too.
  // Started anew, it makes its application object again; given a runtime folder, as a session
  // has one, Qt says nothing of its own there.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const QTemporaryDir runtime;
  ASSERT_TRUE(runtime.isValid());
  const bool hadRuntime = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
  // qgetenv gives an empty array for both an unset and an empty variable, so hadRuntime is kept
  // beside it to restore the right one.
  const QByteArray previousRuntime = qgetenv("XDG_RUNTIME_DIR");
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
  // The anchors allow nothing else on standard error: the unrelated warning passes, and the loss
  // is told once, in place of Qt's own words.
  EXPECT_EXIT(lose(), testing::ExitedWithCode(1), "^unrelated\nmerovin: the one line\n$");
  if (hadRuntime)
    qputenv("XDG_RUNTIME_DIR", previousRuntime);
  else
    qunsetenv("XDG_RUNTIME_DIR");
}

}  // namespace
}  // namespace merovin
