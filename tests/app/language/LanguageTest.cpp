#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QKeySequence>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdlib>
#include <string>

#include "CommandLine.h"
#include "FramePhrases.h"
#include "HandClock.h"
#include "frmuMain.h"

namespace merovin {
namespace {

// What a person meets at start in one language: the button, a menu entry and its shortcut as Qt
// names it, the start of a line of --help (its columns' spaces aside), the view's words and a
// dial's.
struct TLanguageCase {
  const char* language;
  const char* button;
  const char* menuEntry;
  const char* shortcut;
  const char* helpLine;
  const char* frameWords;
  const char* dialValue;
};

// clang-format off
const TLanguageCase kLanguages[] = {
    {"en", "Default Position", "Copy Orientation", "Ctrl+Shift+C",
     "--size <WxH> With --picture: the view's size in pixels (default",
     "+X right, at 0, flat; +Y down and away, at -90, 20 away; +Z away and up, at 90, 70 away",
     "0 degrees"},
    {"de", "Ausgangsposition", "Orientierung kopieren", "Strg+Umschalt+C",
     "--size <BxH> Mit --picture: die Größe der Ansicht in Pixeln",
     "+X nach rechts, Winkel 0, in der Bildebene; +Y nach unten und nach hinten, Winkel -90, 20 "
     "nach hinten geneigt; +Z nach hinten und nach oben, Winkel 90, 70 nach hinten geneigt",
     "0 Grad"},
    {"fr", "Position initiale", "Copier l’orientation", "Ctrl+Maj+C",
     "--size <LxH> Avec --picture : la taille de la vue en pixels",
     "+X vers la droite, angle 0, dans le plan de l’écran; +Y vers le bas et vers le fond, angle "
     "-90, incliné de 20 vers le fond; +Z vers le fond et vers le haut, angle 90, incliné de 70 "
     "vers le fond",
     "0 degrés"},
    {"es", "Posición inicial", "Copiar orientación", "Control+Mayúsculas+C",
     "--size <ANCHOxALTO> Con --picture: el tamaño de la vista en píxeles",
     "+X hacia la derecha, ángulo 0, en el plano de la pantalla; +Y hacia abajo y hacia el fondo, "
     "ángulo -90, inclinado 20 hacia el fondo; +Z hacia el fondo y hacia arriba, ángulo 90, "
     "inclinado 70 hacia el fondo",
     "0 grados"},
};
// clang-format on

// The case of the language this run's environment asks for (MEROVIN_TEST_LANGUAGE, set beside
// LANG and LANGUAGE by the build).
const TLanguageCase& Expected() {
  const char* language = std::getenv("MEROVIN_TEST_LANGUAGE");
  for (const TLanguageCase& c : kLanguages)
    if (language && std::string(language) == c.language)
      return c;
  ADD_FAILURE() << "no case for MEROVIN_TEST_LANGUAGE=" << (language ? language : "(unset)");
  return kLanguages[0];
}

class Language : public testing::Test {
 protected:
  THandClock hand;
  TfrmMain form{hand.clock};
  const TLanguageCase& expected = Expected();
};

TEST_F(Language, TheButtonAndTheMenuSpeakIt) {
  EXPECT_EQ(form.Button1->Text(), QString::fromUtf8(expected.button));
  const QAction& entry = form.TakeAway->CopyOrientation();
  EXPECT_EQ(entry.text(), QString::fromUtf8(expected.menuEntry));
  EXPECT_EQ(entry.shortcut().toString(QKeySequence::NativeText),
            QString::fromUtf8(expected.shortcut));
}

TEST_F(Language, TheFrameIsToldInItAtStart) {
  QAccessibleInterface* view = QAccessible::queryAccessibleInterface(form.Viewport3D1);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->text(QAccessible::Description).toStdString(), expected.frameWords);
  QAccessibleInterface* dial = QAccessible::queryAccessibleInterface(form.ArcDial_X);
  ASSERT_NE(dial, nullptr);
  EXPECT_EQ(dial->text(QAccessible::Description).toStdString(),
            std::string(expected.dialValue) + "; " + expected.frameWords);
}

// The application's phrases for src/frame are the frame's own in English, so that an English
// user hears what the frame says by itself; another language replaces them.
TEST_F(Language, TheFramesPhrasesAreItsOwnInEnglishOnly) {
  if (std::string(expected.language) == "en") {
    EXPECT_EQ(TranslatedDirectionPhrases(), TDirectionPhrases{});
    EXPECT_EQ(TranslatedReportPhrases(), TReportPhrases{});
  } else {
    EXPECT_NE(TranslatedDirectionPhrases(), TDirectionPhrases{});
    EXPECT_NE(TranslatedReportPhrases(), TReportPhrases{});
  }
}

TEST_F(Language, TheHelpIsWrittenInIt) {
  const TCommandLine help = ParseCommandLine({"merovin", "--help"});
  const QString wanted = QString::fromUtf8(expected.helpLine);
  const QStringList lines = help.Output.split('\n');
  EXPECT_TRUE(std::ranges::any_of(
      lines, [&](const QString& line) { return line.simplified().startsWith(wanted); }))
      << "no line\n"
      << expected.helpLine << "\nin\n"
      << help.Output.toStdString();
}

}  // namespace
}  // namespace merovin
