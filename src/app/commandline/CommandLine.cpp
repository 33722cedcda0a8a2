/*
 * Turns the program's arguments into one of three outcomes: text to print with an exit code, a
 * picture to write, or neither, in which case the window is to be shown. HandleCommandLine decodes
 * argv, sets up translation, has ParseCommandLine judge the list and prints the result.
 * ParseCommandLine itself prints nothing; it checks in a fixed order and leaves at the first fault
 * or at help or version, with ParseTurn and ParseSize judging the single values.
 */
#include "CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <cstdio>

#include "Translations.h"

namespace merovin {

namespace {

// The texts for --turn spell this 10 out themselves, so a new step must be written there too.
constexpr int kStepDeg = 10;
constexpr int kLargestTurnDeg = 3600;
constexpr int kLargestSidePx = 16384;

// Qt's options for every program, which the application object takes out of the arguments.
const QStringList kQtOptionsWithValue = {"platform",
                                         "platformpluginpath",
                                         "platformtheme",
                                         "plugin",
                                         "qwindowgeometry",
                                         "qwindowtitle",
                                         "qwindowicon",
                                         "style",
                                         "stylesheet",
                                         "display",
                                         "geometry",
                                         "title",
                                         "name",
                                         "session"};
const QStringList kQtFlags = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

QString Translated(const char* text) {
  return QCoreApplication::translate("CommandLine", text);
}

// Accepts an axis letter in either case, a sign that may not be left out, and a multiple of 10
// from 10 to 3600. "Z-20" gives Z and -20; "x30", "x+0", "x+15" and "x+3610" give nothing.
std::optional<TDialTurn> ParseTurn(const QString& text) {
  static const QRegularExpression kTurn("^([xyzXYZ])([+-])([0-9]{1,5})$");
  const QRegularExpressionMatch match = kTurn.match(text);
  if (!match.hasMatch())
    return std::nullopt;
  // At most five digits reach this, 99999 at the largest, so the conversion cannot overflow.
  const int degrees = match.captured(3).toInt();
  if (degrees == 0 || degrees % kStepDeg != 0 || degrees > kLargestTurnDeg)
    return std::nullopt;
  const QChar axis = match.captured(1).at(0).toLower();
  return TDialTurn{axis == 'x'   ? TAxis::X
                   : axis == 'y' ? TAxis::Y
                                 : TAxis::Z,
                   match.captured(2) == "-" ? -degrees : degrees};
}

// Takes width and height joined by a small x. "16384x1" passes, while "0x502", "16385x1" and
// "688X502" give nothing.
std::optional<QSize> ParseSize(const QString& text) {
  static const QRegularExpression kSize("^([0-9]{1,5})x([0-9]{1,5})$");
  const QRegularExpressionMatch match = kSize.match(text);
  if (!match.hasMatch())
    return std::nullopt;
  const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
  if (size.width() < 1 || size.height() < 1 || size.width() > kLargestSidePx ||
      size.height() > kLargestSidePx)
    return std::nullopt;
  return size;
}

}  // namespace

// The order of the checks decides what wins: a parse error beats help, help beats version, and
// both beat a stray argument or a bad --turn, whose values are not looked at until later.
TCommandLine ParseCommandLine(const QStringList& arguments) {
  const QString program =
      arguments.isEmpty() ? QStringLiteral("merovin") : QFileInfo(arguments.first()).fileName();
  QCommandLineParser parser;
  parser.setApplicationDescription(
      Translated(QT_TRANSLATE_NOOP("CommandLine", "Turns a 3D axis frame with three dials.")));
  // Qt's options are written with one dash, as -platform.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  // The options' names and their examples stay as they are typed.
  const QCommandLineOption help(
      {"h", "help"}, Translated(QT_TRANSLATE_NOOP("CommandLine", "Shows this help and ends.")));
  const QCommandLineOption version(
      {"v", "version"},
      Translated(QT_TRANSLATE_NOOP("CommandLine", "Shows the version and ends.")));
  const QCommandLineOption picture(
      "picture",
      Translated(QT_TRANSLATE_NOOP(
          "CommandLine",
          "Writes the picture the view would show as a PNG file, shows no window and ends.")),
      //: The value of --picture in the help.
      Translated(QT_TRANSLATE_NOOP("CommandLine", "file")));
  const QCommandLineOption turn(
      "turn",
      Translated(QT_TRANSLATE_NOOP(
          "CommandLine",
          "With --picture: turns a dial by whole 10-degree steps, as a drag does, e.g. x+30 or "
          "z-20. Repeat it: the turns are made in the order given.")),
      //: The value of --turn in the help: an axis letter, a sign and a number of degrees.
      Translated(QT_TRANSLATE_NOOP("CommandLine", "[xyz][+-]degrees")));
  const QCommandLineOption size(
      "size",
      Translated(QT_TRANSLATE_NOOP("CommandLine",
                                   "With --picture: the view's size in pixels (default 688x502).")),
      //: The value of --size in the help: width x height.
      Translated(QT_TRANSLATE_NOOP("CommandLine", "WxH")));
  parser.addOptions({help, version, picture, turn, size});
  // Without this the parser would refuse them as unknown. The value name makes it take the next
  // argument along, so the second word of "-platform offscreen" is not seen as a stray argument.
  for (const QString& name : kQtOptionsWithValue) {
    QCommandLineOption qtOption(name, {}, "value");
    qtOption.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(qtOption);
  }
  for (const QString& name : kQtFlags) {
    QCommandLineOption qtOption(name);
    qtOption.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(qtOption);
  }

  // Qt names the program in its usage line only once an application object exists, and then
  // by its path.
  //: %1: the program's name.
  const QString usage =
      Translated(QT_TRANSLATE_NOOP("CommandLine", "Usage: %1 [options]")).arg(program) + "\n" +
      parser.helpText().section('\n', 1);
  TCommandLine result;
  // Each failing check returns through this. Picture is filled only at the very end, so an error
  // never carries a half-read request.
  const auto usageError = [&](const QString& line) {
    result.Errors = program + ": " + line + "\n" + usage;
    result.ExitCode = kUsageExitCode;
    return result;
  };
  // parse() leaves the error to be fetched, where process() would print it and end the program
  // itself.
  if (!parser.parse(arguments))
    return usageError(parser.errorText());
  if (parser.isSet(help)) {
    result.Output = usage;
    result.ExitCode = 0;
    return result;
  }
  if (parser.isSet(version)) {
    result.Output = program + " " + MEROVIN_VERSION + "\n";
    result.ExitCode = 0;
    return result;
  }
  if (!parser.positionalArguments().isEmpty())
    return usageError(Translated(QT_TRANSLATE_NOOP("CommandLine", "unexpected argument %1"))
                          .arg(parser.positionalArguments().first()));
  if (!parser.isSet(picture)) {
    if (parser.isSet(turn) || parser.isSet(size))
      return usageError(
          Translated(QT_TRANSLATE_NOOP("CommandLine", "--turn and --size go with --picture")));
    // Neither ExitCode nor Picture is set: the caller goes on to the window.
    return result;
  }
  // Given more than once, --picture counts with its last value, as --size does; --turn alone
  // gathers them all.
  TPictureRequest request{.Path = parser.value(picture), .Turns = {}, .SizePx = std::nullopt};
  if (request.Path.isEmpty())
    return usageError(Translated(QT_TRANSLATE_NOOP("CommandLine", "--picture needs a file name")));
  // Kept in the order given, since turns about different axes made in another order end in another
  // orientation.
  for (const QString& text : parser.values(turn)) {
    const std::optional<TDialTurn> parsed = ParseTurn(text);
    if (!parsed)
      //: %1: the turn as given; %2: the largest number of degrees.
      return usageError(Translated(QT_TRANSLATE_NOOP("CommandLine",
                                                     "--turn %1: give x, y or z, a sign and a "
                                                     "multiple of 10 up to %2, e.g. x+30"))
                            .arg(text)
                            .arg(kLargestTurnDeg));
    request.Turns.push_back(*parsed);
  }
  if (parser.isSet(size)) {
    request.SizePx = ParseSize(parser.value(size));
    if (!request.SizePx)
      //: %1: the size as given; %2: the largest side in pixels.
      return usageError(
          Translated(QT_TRANSLATE_NOOP("CommandLine",
                                       "--size %1: give WIDTHxHEIGHT, each from 1 to %2 pixels"))
              .arg(parser.value(size))
              .arg(kLargestSidePx));
  }
  result.Picture = std::move(request);
  return result;
}

std::optional<int> HandleCommandLine(int argc, char** argv,
                                     std::optional<TPictureRequest>& picture) {
  // Copied before the application object exists, since that may take arguments out of argv.
  QStringList arguments;
  for (int i = 0; i < argc; ++i)
    arguments << QString::fromLocal8Bit(argv[i]);
  // Qt translates, its own words and the program's, only through an application object: this one
  // stands while the arguments are read, before the window system is asked for anything.
  int readerArgc = argc;
  // It holds the count by reference and may change it, hence the copy in readerArgc, which must
  // outlive it.
  const QCoreApplication reader(readerArgc, argv);
  TTranslations translations;
  // Must come before the parsing, which translates its texts as it builds them.
  translations.Install();
  TCommandLine commandLine = ParseCommandLine(arguments);
  // Both are written in every case, an empty text printing nothing. fputs adds no line end, so the
  // texts bring their own.
  std::fputs(qPrintable(commandLine.Output), stdout);
  std::fputs(qPrintable(commandLine.Errors), stderr);
  picture = std::move(commandLine.Picture);
  return commandLine.ExitCode;
}

}  // namespace merovin
