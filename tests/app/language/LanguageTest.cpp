#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QKeySequence>
#include <QString>
#include <QStringList>
#include <QSurfaceFormat>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "CommandLine.h"
#include "DrawingPlan.h"
#include "FramePhrases.h"
#include "HandClock.h"
#include "Viewport3D.h"
#include "frmuMain.h"

namespace merovin {
namespace {

// What a person meets in one language: the button, a menu entry and its shortcut as Qt names it,
// the start of a line of --help (its columns' spaces aside), the view's words and a dial's at
// start, and the view's lines where it cannot draw as asked.
struct TLanguageCase {
  const char* language;
  const char* button;
  const char* menuEntry;
  const char* shortcut;
  const char* helpLine;
  const char* frameWords;
  const char* dialValue;
  // The view's words where no device offers the OpenGL asked for, and the end of the line that
  // tells a view drawn with fewer samples because the device refused more.
  const char* noDevice;
  const char* refused;
};

// clang-format off
const TLanguageCase kLanguages[] = {
    {"en", "Default Position", "Copy Orientation", "Ctrl+Shift+C",
     "--size <WxH> With --picture: the view's size in pixels (default",
     "+X right, at 0, flat; +Y down and away, at -90, 20 away; +Z away and up, at 90, 70 away",
     "0 degrees",
     "The 3D view needs OpenGL 9.9 core; EGL's surfaceless platform offers none, and the "
     "platform offers no OpenGL",
     "as the device refused larger framebuffers"},
    {"de", "Ausgangsposition", "Orientierung kopieren", "Strg+Umschalt+C",
     "--size <BxH> Mit --picture: die Größe der Ansicht in Pixeln",
     "+X nach rechts, Winkel 0, in der Bildebene; +Y nach unten und nach hinten, Winkel -90, 20 "
     "nach hinten geneigt; +Z nach hinten und nach oben, Winkel 90, 70 nach hinten geneigt",
     "0 Grad",
     "Die 3D-Ansicht braucht OpenGL 9.9 im Core-Profil; die oberflächenlose Plattform von EGL "
     "bietet keines, und die Plattform bietet kein OpenGL",
     "da das Gerät größere Framebuffer ablehnte"},
    {"fr", "Position initiale", "Copier l’orientation", "Ctrl+Maj+C",
     "--size <LxH> Avec --picture : la taille de la vue en pixels",
     "+X vers la droite, angle 0, dans le plan de l’écran; +Y vers le bas et vers le fond, angle "
     "-90, incliné de 20 vers le fond; +Z vers le fond et vers le haut, angle 90, incliné de 70 "
     "vers le fond",
     "0 degrés",
     "La vue 3D nécessite OpenGL 9.9 en profil core ; la plateforme sans surface d’EGL n’en "
     "offre aucun, et la plateforme n’offre pas OpenGL",
     "car l’appareil a refusé des framebuffers plus grands"},
    {"es", "Posición inicial", "Copiar orientación", "Control+Mayúsculas+C",
     "--size <ANCHOxALTO> Con --picture: el tamaño de la vista en píxeles",
     "+X hacia la derecha, ángulo 0, en el plano de la pantalla; +Y hacia abajo y hacia el fondo, "
     "ángulo -90, inclinado 20 hacia el fondo; +Z hacia el fondo y hacia arriba, ángulo 90, "
     "inclinado 70 hacia el fondo",
     "0 grados",
     "La vista 3D necesita OpenGL 9.9 con perfil core; la plataforma sin superficie de EGL no "
     "ofrece ninguno, y la plataforma no ofrece OpenGL",
     "porque el dispositivo rechazó framebuffers más grandes"},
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

TEST(LanguageOfTheView, SaysWhyThereIsNoViewAndWhyOneIsDrawnSmallerInIt) {
  const TLanguageCase& expected = Expected();
  QSurfaceFormat tooNew = TViewport3D::DefaultFormat();
  tooNew.setVersion(9, 9);
  QWidget window;
  auto* viewport = new TViewport3D(&window, nullptr, tooNew);
  window.resize(200, 100);
  viewport->resize(200, 100);
  window.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !viewport->DeviceAvailable(); }, 10000));
  // Without a display, as here, the view's device is EGL's surfaceless platform's or none.
  EXPECT_EQ(viewport->Failure().toStdString(), expected.noDevice);
  // The plan a device of these limits gives is larger than the one it drew.
  const TDrawingLimits roomy{16384, std::int64_t{256} << 20};
  EXPECT_EQ(DrawingLimitReason({3840, 2160}, 4, {{3840, 2160}, 1}, roomy).toStdString(),
            expected.refused);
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
