#include "PlatformStart.h"

#include <unistd.h>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "FontFallback.h"
#include "Phrase.h"
#include "PlatformWords.h"
#include "ProgramLine.h"
#include "ScaleSetting.h"

namespace merovin {

namespace {

constexpr char kAccessibilityAlwaysOn[] = "QT_LINUX_ACCESSIBILITY_ALWAYS_ON";

// Qt 6.4 reads the desktop's accessibility status once, as its bridge starts, and joins the
// accessibility bus only if it said on: a screen reader started later never found the program.
// Joining any bus, as GTK does, lets it be found; the Tab chain follows the status itself.
bool LetAccessibilityJoinAnyBus() {
  const bool asked = qEnvironmentVariableIsSet(kAccessibilityAlwaysOn);
  if (!asked)
    qputenv(kAccessibilityAlwaysOn, "1");
  return asked;
}

constexpr char kScaleFactor[] = "QT_SCALE_FACTOR";
constexpr char kScreenScaleFactors[] = "QT_SCREEN_SCALE_FACTORS";
// Logical pixels of the window that must fit the screen to be of use: the bar's controls, and
// some of the view above them.
constexpr int kUsableWidth = 320, kUsableHeight = 240;
constexpr char kPluginNotFound[] = "Could not find the Qt platform plugin \"";
constexpr char kPluginsFound[] = "Available platform plugins are: ";

bool IsSet(const char* value) {
  return value && *value;
}

// The platform plugins Qt named as not found, and those it found, from its messages.
struct TPluginSearch {
  std::string NotFound;
  std::string Found;
};

TPluginSearch PluginSearch(const std::vector<std::string>& qtMessages, const TTranslations& words) {
  //: No platform plugins at all.
  const std::string none = Said(words, QT_TRANSLATE_NOOP("PlatformStart", "none"));
  TPluginSearch search;
  for (const std::string& message : qtMessages) {
    if (const std::size_t at = message.find(kPluginNotFound); at != std::string::npos) {
      const std::size_t start = at + sizeof kPluginNotFound - 1;
      const std::string name = message.substr(start, message.find('"', start) - start);
      search.NotFound += (search.NotFound.empty() ? "\"" : ", \"") + name + "\"";
    }
    if (const std::size_t at = message.find(kPluginsFound); at != std::string::npos) {
      const std::size_t start = at + sizeof kPluginsFound - 1;
      std::string found = message.substr(start, message.find_first_of(".\n", start) - start);
      search.Found = found.empty() ? none : found;
    }
  }
  return search;
}

}  // namespace

std::string PlatformStartFailure(const char* platform, const char* display,
                                 const char* waylandDisplay, const TTranslations& words,
                                 const std::vector<std::string>& qtMessages) {
  if (const TPluginSearch search = PluginSearch(qtMessages, words); !search.NotFound.empty()) {
    //: %1: the plugins asked for; %2: the setting that asked; %3: the plugins Qt found.
    return Filled(Said(words, QT_TRANSLATE_NOOP("PlatformStart",
                                                "cannot open a window: Qt has no platform plugin "
                                                "%1 (%2); it found %3")),
                  {search.NotFound, Setting("QT_QPA_PLATFORM", platform, words),
                   search.Found.empty() ? Said(words, "none") : search.Found});
  }
  if (!IsSet(platform) && !IsSet(display) && !IsSet(waylandDisplay))
    return Said(words, QT_TRANSLATE_NOOP(
                           "PlatformStart",
                           "cannot open a window: neither DISPLAY nor WAYLAND_DISPLAY is set"));
  std::string tried = IsSet(platform) ? Setting("QT_QPA_PLATFORM", platform, words) + ", " : "";
  tried +=
      Setting("DISPLAY", display, words) + ", " + Setting("WAYLAND_DISPLAY", waylandDisplay, words);
  //: %1: the settings tried, e.g. "DISPLAY=:5, WAYLAND_DISPLAY unset".
  return Filled(Said(words, QT_TRANSLATE_NOOP("PlatformStart",
                                              "cannot open a window: no window system answered "
                                              "(%1)")),
                {tried});
}

TPlatformStart::TPlatformStart(int argc, char** argv)
    : m_accessibilityAlwaysOn(LetAccessibilityJoinAnyBus()),
      m_program(std::filesystem::path(argc > 0 && argv[0] ? argv[0] : "").filename().string()),
      m_arguments(argv, argv + std::max(argc, 0)),
      // Qt's fatal message while the application object is made: no platform plugin could start.
      m_qtMessages([this](TQtMessageCapture& qtMessages) {
        const std::string line = PlatformStartFailure(
            std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"),
            m_translations, qtMessages.HeldTexts());
        qtMessages.Fold();
        Tell(line);
        std::_Exit(1);
      }) {
  // Qt reads them as the application object is made, and takes what no window can show.
  for (const auto& [name, check] : {std::pair{kScaleFactor, &CheckedScaleFactor},
                                    std::pair{kScreenScaleFactors, &CheckedScreenScaleFactors}}) {
    if (const auto correction = check(std::getenv(name), m_translations)) {
      Tell(correction->Line);
      setenv(name, correction->Value.c_str(), 1);
    }
  }
}

void TPlatformStart::Started() {
  m_qtMessages.End();
  m_translations.Install();
  m_accessibilityMessages.emplace();
  StartAgainAtFittingScale();
  if (UseCarriedFontWhereNeeded())
    Tell(Said(m_translations,
              QT_TRANSLATE_NOOP(
                  "PlatformStart",
                  "no font here draws the program's letters; using the DejaVu Sans it carries")));
  m_loss.emplace(m_program,
                 WindowSystemLossText(QGuiApplication::platformName(), std::getenv("DISPLAY"),
                                      std::getenv("WAYLAND_DISPLAY"), m_translations));
}

void TPlatformStart::Tell(const std::string& line) const {
  TellLine(m_program, line);
}

void TPlatformStart::StartAgainAtFittingScale() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen)
    return;
  const qreal ratio = screen->devicePixelRatio();
  // Qt rounds the device pixels to whole logical ones: at least this many lie under them.
  const QSize logical = screen->availableGeometry().size();
  const auto devicePx = [ratio](int side) { return static_cast<int>((side - 0.5) * ratio); };
  const auto correction = FittedScaleFactor(
      std::getenv(kScaleFactor), {devicePx(logical.width()), devicePx(logical.height()), ratio},
      kUsableWidth, kUsableHeight, m_translations);
  if (!correction)
    return;
  Tell(correction->Line);
  // Qt takes its scale once, as the application object is made. Each start takes a smaller one,
  // down to 1 at most, so this ends.
  setenv(kScaleFactor, correction->Value.c_str(), 1);
  // The new start decides anew whether it was asked for.
  if (!m_accessibilityAlwaysOn)
    unsetenv(kAccessibilityAlwaysOn);
  std::vector<char*> arguments;
  for (const std::string& argument : m_arguments)
    arguments.push_back(const_cast<char*>(argument.c_str()));
  arguments.push_back(nullptr);
  execv("/proc/self/exe", arguments.data());
  //: %1: why, in the system's words.
  Tell(Filled(Said(m_translations, QT_TRANSLATE_NOOP("PlatformStart", "could not start anew: %1")),
              {std::strerror(errno)}));
}

}  // namespace merovin
