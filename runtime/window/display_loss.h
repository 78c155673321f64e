// A lost display: the X server ending, or another client killing the game's connection or destroying its
// window. Xlib reports such a loss to its error handlers, whose default ends the process at once, without
// the final save; the handlers here hand over to the game first, which saves what it can, and then end it.
#pragma once

namespace runtime::window {

// Puts the handlers on the X11 connection that SDL opened; on other video drivers it does nothing. What
// they hand over to is given by runtime::on_display_lost (window_backend.h).
void catch_display_loss();

}  // namespace runtime::window
