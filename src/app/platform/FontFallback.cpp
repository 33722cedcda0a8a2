#include "FontFallback.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QRawFont>

namespace merovin {

namespace {

constexpr char kCarriedFont[] = ":/merovin/font/DejaVuSans.ttf";

// Every text the program shows is printable ASCII.
bool DrawsPrintableAscii(const QFont& font) {
  // The font Qt would draw with, a fallback included. Where the system has no fonts, Qt draws a
  // box for every character, from no font file: no character map.
  const QRawFont drawn = QRawFont::fromFont(font);
  if (!drawn.isValid() || drawn.fontTable("cmap").isEmpty())
    return false;
  for (char16_t c = u'!'; c <= u'~'; ++c) {
    if (!drawn.supportsCharacter(QChar(c)))
      return false;
  }
  return true;
}

}  // namespace

bool UseCarriedFontWhereNeeded() {
  if (DrawsPrintableAscii(QApplication::font()))
    return false;
  const QStringList families =
      QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(kCarriedFont));
  if (families.isEmpty())
    return false;
  QFont font = QApplication::font();
  font.setFamily(families.front());
  QApplication::setFont(font);
  return true;
}

}  // namespace merovin
