#pragma once

#include <QOpenGLContext>
#include <QSurfaceFormat>
#include <memory>

namespace merovin {

// A context of `format` from EGL's surfaceless platform (Mesa's), made current without a surface
// whatever surface it is given: OpenGL with no display at all. Throws std::runtime_error saying
// what was missing, e.g. "EGL has no surfaceless platform".
std::unique_ptr<QOpenGLContext> MakeSurfacelessContext(const QSurfaceFormat& format);

}  // namespace merovin
