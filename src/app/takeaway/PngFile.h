#pragma once

#include <QImage>
#include <QString>

namespace merovin {

// Writes image as a PNG file, whole or not at all: nothing is left at path, nor beside it, when
// any step fails. Returns why it failed, or an empty text.
QString SavePng(const QImage& image, const QString& path);

}  // namespace merovin
