/*
 * Picks the user's language once, when the object is made, by trying the system's languages in
 * order until one is English or C or has a file of the program's words. Translate works from then
 * on without an application object; Install hands the loaded files to it.
 */
#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace merovin {

namespace {

// Where the build puts the program's translations, one merovin_<language>.qm each.
constexpr char kFolder[] = ":/merovin/translations";

bool OwnWords(const QString& language) {
  return language == u"C" || language == u"POSIX" || language == u"en" ||
         language.startsWith(u"en_");
}

}  // namespace

TTranslations::TTranslations() {
  for (QString language : QLocale::system().uiLanguages()) {
    // uiLanguages writes "de-AT", the file names "de_AT".
    language.replace(u'-', u'_');
    if (OwnWords(language))
      return;
    if (m_program.load(QStringLiteral("merovin_") + language, kFolder)) {
      m_language = m_program.language();
      // Qt's words are an addition: without them the program's own still serve.
      static_cast<void>(m_qt.load(QStringLiteral("qtbase_") + language,
                                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
      return;
    }
  }
}

// An empty result means that nothing was found, and the source text, read as UTF-8, stands in.
QString TTranslations::Translate(const char* context, const char* text) const {
  const QString translated = m_program.translate(context, text);
  return translated.isEmpty() ? QString::fromUtf8(text) : translated;
}

void TTranslations::Install() {
  if (m_language.isEmpty())
    return;
  QCoreApplication::installTranslator(&m_program);
  if (!m_qt.isEmpty())
    QCoreApplication::installTranslator(&m_qt);
}

}  // namespace merovin
