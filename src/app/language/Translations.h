#pragma once

#include <QTranslator>

namespace merovin {

// The program's words and Qt's own in the user's language: the first of the system's languages
// (QLocale::system(): LANGUAGE, then LC_ALL, LC_MESSAGES or LANG) that is English, C, or one the
// program carries. English and C keep the words the program is written in. Qt's own come from
// the system's Qt translations where they are installed. Make it before the application object
// where words are needed earlier; translate with it then, and Install() once the object stands.
class TTranslations {
 public:
  TTranslations();

  // The language chosen, e.g. "de"; empty for the program's own words.
  const QString& Language() const { return m_language; }

  // What the application object would say for the text, before it exists.
  QString Translate(const char* context, const char* text) const;

  // Into the application object, for as long as both live.
  void Install();

 private:
  QString m_language;
  QTranslator m_program;
  QTranslator m_qt;
};

}  // namespace merovin
