#include "PngFile.h"

#include <QSaveFile>

namespace merovin {

QString SavePng(const QImage& image, const QString& path) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly))
    return file.errorString();
  if (!image.save(&file, "PNG"))
    return file.error() != QFileDevice::NoError ? file.errorString()
                                                : QStringLiteral("the image could not be encoded");
  if (!file.commit())
    return file.errorString();
  return {};
}

}  // namespace merovin
