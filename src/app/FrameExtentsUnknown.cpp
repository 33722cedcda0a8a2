// Where the program is built without X11: no window manager is asked, the frame Qt knows serves.
#include "FrameExtents.h"

namespace merovin {

std::optional<QMargins> FrameExtentsBeforeMapping(QWidget&) {
  return std::nullopt;
}

}  // namespace merovin
