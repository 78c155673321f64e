// How the focus ring looks: a bright line on a dark one, so that it reads on the day's sky and the night's,
// around a button or row, or along the outline of a building's plot.
#pragma once

#include "app/focus_targets.h"
#include "runtime/canvas.h"

namespace app {

void draw_focus_ring(runtime::Canvas& canvas, const FocusTarget& target, double window_width,
                     double window_height);

}  // namespace app
