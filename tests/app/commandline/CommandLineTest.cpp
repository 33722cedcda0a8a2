/*
 * Runs argument lists through ParseCommandLine and checks what the result holds: text to print
 * with status 0, a window or picture to go on with, or an error followed by the usage and a status
 * of its own. Nothing is drawn or printed by the program here; the tests read only the returned
 * fields.
 */
#include <gtest/gtest.h>

#include "CommandLine.h"

namespace merovin {
namespace {

// The first element stands for the program's own path, as in a real argument list; the list is
// taken by value, so the caller's stays as it was.
TCommandLine Parse(QStringList arguments) {
  arguments.prepend("/usr/bin/merovin");
  return ParseCommandLine(arguments);
}

TEST(CommandLine, HelpAndVersionPrintAndEndWithStatus0) {
  for (const char* option : {"--help", "-h"}) {
    const TCommandLine help = Parse({option});
    EXPECT_EQ(help.ExitCode, 0) << option;
    EXPECT_TRUE(help.Output.startsWith("Usage: merovin [options]\n")) << qPrintable(help.Output);
    EXPECT_TRUE(help.Output.contains("--picture <file>")) << qPrintable(help.Output);
    EXPECT_TRUE(help.Errors.isEmpty());
  }
  const TCommandLine version = Parse({"--version"});
  EXPECT_EQ(version.ExitCode, 0);
  EXPECT_EQ(version.Output, "merovin " MEROVIN_VERSION "\n");
}

TEST(CommandLine, NoArgumentsOrQtsOwnOptionsShowTheWindow) {
  // Qt's own options must raise no error, and the values after -platform, -style and
  // -qwindowgeometry must not be taken for stray arguments.
  for (const QStringList& arguments :
       {QStringList{}, QStringList{"-platform", "xcb"}, QStringList{"-reverse"},
        QStringList{"-style", "fusion", "-qwindowgeometry", "100x100+0+0"}}) {
    const TCommandLine line = Parse(arguments);
    EXPECT_FALSE(line.ExitCode) << qPrintable(arguments.join(' '));
    EXPECT_FALSE(line.Picture) << qPrintable(arguments.join(' '));
    EXPECT_TRUE(line.Errors.isEmpty()) << qPrintable(line.Errors);
  }
}

TEST(CommandLine, APictureTakesItsTurnsInOrderAndItsSize) {
  const TCommandLine line = Parse({"--picture", "out.png", "--turn", "x+30", "--turn", "Y-20",
                                   "--turn", "z+3600", "--turn", "x-10", "--size", "1920x1080"});
  ASSERT_FALSE(line.ExitCode) << qPrintable(line.Errors);
  ASSERT_TRUE(line.Picture);
  EXPECT_EQ(line.Picture->Path, "out.png");
  // Turns are kept one by one: the two on X stay 30 and -10 in their places and are not summed to
  // 20. The axis letter may be a capital.
  const std::vector<TDialTurn> turns = {
      {TAxis::X, 30}, {TAxis::Y, -20}, {TAxis::Z, 3600}, {TAxis::X, -10}};
  EXPECT_EQ(line.Picture->Turns, turns);
  EXPECT_EQ(line.Picture->SizePx, QSize(1920, 1080));
  const TCommandLine plain = Parse({"--picture=a.png"});
  ASSERT_TRUE(plain.Picture);
  EXPECT_FALSE(plain.Picture->SizePx) << "none keeps the window's own";
  EXPECT_TRUE(plain.Picture->Turns.empty());
}

// Each bad command line: one line naming the fault, then the usage, and status 2.
TEST(CommandLine, BadArgumentsGiveOneLineTheUsageAndStatus2) {
  const struct {
    QStringList arguments;
    const char* line;
  } cases[] = {
      {{"--bogus"}, "merovin: Unknown option 'bogus'."},
      {{"stray"}, "merovin: unexpected argument stray"},
      {{"--picture"}, "merovin: Missing value after '--picture'."},
      {{"--picture", ""}, "merovin: --picture needs a file name"},
      {{"--turn", "x+30"}, "merovin: --turn and --size go with --picture"},
      {{"--size", "10x10"}, "merovin: --turn and --size go with --picture"},
  };
  for (const auto& c : cases) {
    const TCommandLine line = Parse(c.arguments);
    EXPECT_EQ(line.ExitCode, kUsageExitCode) << qPrintable(c.arguments.join(' '));
    EXPECT_FALSE(line.Picture);
    EXPECT_TRUE(line.Output.isEmpty());
    // section splits at line breaks: field 0 is the error line, and everything from field 1 on is
    // the usage.
    EXPECT_EQ(line.Errors.section('\n', 0, 0), c.line);
    EXPECT_TRUE(line.Errors.section('\n', 1).startsWith("Usage: merovin"))
        << qPrintable(line.Errors);
  }
  // A turn is x, y or z, a sign, and whole degrees in steps of 10 from 10 up; 3600 passes above
  // and 3610 fails here.
  for (const char* turn : {"x+35", "x+0", "w+10", "x30", "x+-10", "x+3610", "x+10.0", " x+10"}) {
    const TCommandLine line = Parse({"--picture", "a.png", "--turn", turn});
    EXPECT_EQ(line.ExitCode, kUsageExitCode) << turn;
    EXPECT_TRUE(line.Errors.startsWith(QString("merovin: --turn ") + turn + ":")) << turn;
  }
  // Both sides must be at least 1, with a small x between them; 16385 is already too large.
  for (const char* size : {"0x10", "10x0", "16385x10", "10", "10x", "x10", "-1x5", "10X10"}) {
    const TCommandLine line = Parse({"--picture", "a.png", "--size", size});
    EXPECT_EQ(line.ExitCode, kUsageExitCode) << size;
    EXPECT_TRUE(line.Errors.startsWith(QString("merovin: --size ") + size + ":")) << size;
  }
}

}  // namespace
}  // namespace merovin
