#pragma once

#include "CommandLine.h"

namespace merovin {

// Before the application object: a picture's size is in pixels, whatever scale the desktop sets,
// and with no display at all it is drawn on Qt's offscreen platform.
void PrepareForPicture();

// Draws what the main form's view shows after the request's turns, at its size, without showing
// a window, and writes it as a PNG file, whole or not at all. Returns the exit status: 0, or 1
// after one line on standard error.
int WritePicture(const TPictureRequest& request);

}  // namespace merovin
