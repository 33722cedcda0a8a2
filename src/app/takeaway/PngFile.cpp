/*
 * Encodes the picture into a QSaveFile, which replaces path only at a successful commit.
 */
#include "PngFile.h"

#include <QCoreApplication>
#include <QSaveFile>

namespace merovin {

QString SavePng(const QImage& image, const QString& path) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly))
    return file.errorString();
  // An encoder can fail with no file error set; errorString would then explain nothing.
  if (!image.save(&file, "PNG"))
    return file.error() != QFileDevice::NoError
               ? file.errorString()
               : QCoreApplication::translate("Picture", "the image could not be encoded");
  if (!file.commit())
    return file.errorString();
  return {};
}

}  // namespace merovin
