#pragma once

#include <string>

#include "Translations.h"

namespace merovin {

// A text of the start's lines in the words given; mark the text with
// QT_TRANSLATE_NOOP("PlatformStart", ...).
std::string Said(const TTranslations& words, const char* text);

// An environment variable as the lines name it: "DISPLAY=:5", or "DISPLAY unset".
std::string Setting(const char* name, const char* value, const TTranslations& words);

}  // namespace merovin
