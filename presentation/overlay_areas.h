// The window areas that the open overlays cover in this frame: the tutorial page, the grounds' guide pages
// and message boxes, the prestige view and the expedition panel. The world's labels under them are left out.
#pragma once

#include <vector>

#include "core/game.h"
#include "runtime/canvas.h"
#include "runtime/entity.h"

namespace presentation {

std::vector<runtime::Box> open_overlay_areas(core::Game& game, runtime::Canvas& canvas);

// Whether two areas share any of their inside (touching edges do not).
inline bool overlap(const runtime::Box& a, const runtime::Box& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace presentation
