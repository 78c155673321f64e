// The program's icon for desktops and app lists: a floating island of the game with one house on it and a
// permit circle, on a rounded tile of sky.
#pragma once

#include "runtime/image.h"

namespace presentation::art {

// The icon, `size` pixels square.
runtime::Image draw_app_icon(int size);

}  // namespace presentation::art
