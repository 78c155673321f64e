// The window areas that the open overlays cover in this frame: the tutorial page, the grounds' guide pages
// and message boxes, the prestige view and the expedition panel. The world's labels under them are left out.
#pragma once

#include <vector>

#include "core/game.h"
#include "runtime/canvas.h"
#include "runtime/entity.h"

namespace play {

std::vector<runtime::Box> open_overlay_areas(core::Game& game, runtime::Canvas& canvas);

}  // namespace play
