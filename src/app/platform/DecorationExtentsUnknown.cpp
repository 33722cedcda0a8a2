// Where the program is built without X11: no window manager is asked, the decoration Qt knows
// serves.
#include "DecorationExtents.h"

namespace merovin {

std::optional<QMargins> DecorationBeforeMapping(QWidget&) {
  return std::nullopt;
}

}  // namespace merovin
