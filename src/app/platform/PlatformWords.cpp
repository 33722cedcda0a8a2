#include "PlatformWords.h"

#include "Phrase.h"

namespace merovin {

std::string Said(const TTranslations& words, const char* text) {
  return words.Translate("PlatformStart", text).toStdString();
}

std::string Setting(const char* name, const char* value, const TTranslations& words) {
  //: %1: the name of an environment variable that is not set, e.g. DISPLAY.
  return value && *value
             ? std::string(name) + "=" + value
             : Filled(Said(words, QT_TRANSLATE_NOOP("PlatformStart", "%1 unset")), {name});
}

}  // namespace merovin
