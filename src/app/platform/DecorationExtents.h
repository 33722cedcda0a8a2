#pragma once

#include <QMargins>
#include <optional>

class QWidget;

namespace merovin {

// The decoration (title bar and borders) the window manager will put around `window` (left, top,
// right, bottom in pixels), learnt before the window is mapped, so it can be placed by its outer
// size at once. Empty where the platform cannot tell in advance: no X11 window manager that answers
// such a request, or a Wayland compositor, which places windows itself. `window` must be a
// top-level widget.
std::optional<QMargins> DecorationBeforeMapping(QWidget& window);

}  // namespace merovin
