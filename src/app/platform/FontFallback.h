#pragma once

namespace merovin {

// Where no font the platform offers draws the program's letters (a machine or a remote X session
// without fonts), the application's font becomes DejaVu Sans, which the program carries; the
// labels of the 3D view follow the application's font. Returns whether it did. Call once the
// application object stands, before any control is made.
bool UseCarriedFontWhereNeeded();

}  // namespace merovin
