// A map tap's life: armed by a press on the map, spoilt by straying, ended by the release.
#include "core/map_tap.h"

#include <cmath>

namespace core {

void MapTap::step(const runtime::Pointer& p, bool map_shown) {
  tapped_ = false;
  if (p.pressed) {
    live_ = map_shown;
    x0_ = p.x;
    y0_ = p.y;
  }
  if (live_ && (p.held || p.released) && std::hypot(p.x - x0_, p.y - y0_) > kTapSlop) live_ = false;
  if (p.released) {
    tapped_ = live_;
    live_ = false;
  }
}

}  // namespace core
