// Mask lookup for a sprite frame.
#include "runtime/sprite_registry.h"

#include <cmath>

namespace runtime {

const HitMask* SpriteInfo::mask_for(double frame) const {
  if (masks.empty()) return nullptr;
  if (masks.size() == 1) return masks.front().get();
  double f = std::fmod(std::floor(frame), static_cast<double>(masks.size()));
  if (!(f >= 0)) f = 0;
  return masks[static_cast<std::size_t>(f)].get();
}

}  // namespace runtime
