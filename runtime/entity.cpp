// Hit test and bounding box of an entity's sprite.
#include "runtime/entity.h"

#include <algorithm>
#include <cmath>

#include "runtime/world.h"

namespace runtime {

// Both functions place the sprite with its origin on the entity's position: box maps its edges out
// to world units, and hit maps a world point back into sprite units.
Box Entity::box() const {
  const SpriteInfo* info = world_ ? world_->sprites().find(sprite) : nullptr;
  if (!info) return {x, y, x, y};
  double l = x - info->origin_x * scale_x;
  double r = x + (info->width - info->origin_x) * scale_x;
  double t = y - info->origin_y * scale_y;
  double b = y + (info->height - info->origin_y) * scale_y;
  // A negative scale swaps the edges: x 100, width 10, origin 2, scale -1 give l 102 and r 92.
  return {std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b)};
}

bool Entity::hit(double px, double py) const {
  const SpriteInfo* info = world_ ? world_->sprites().find(sprite) : nullptr;
  // Zero scale would divide by zero below.
  if (!info || scale_x == 0 || scale_y == 0) return false;
  double lx = (px - x) / scale_x + info->origin_x;
  double ly = (py - y) / scale_y + info->origin_y;
  if (lx < 0 || ly < 0 || lx >= info->width || ly >= info->height) return false;
  const HitMask* mask = info->mask_for(frame);
  if (!mask) return true;
  return mask->at(static_cast<int>(lx * mask->width() / info->width),
                  static_cast<int>(ly * mask->height() / info->height));
}

}  // namespace runtime
