// The locked plates made from the packed plates.
#include "presentation/locked_plate.h"

namespace presentation {

runtime::PackedSprite locked_plate(const runtime::PackedSprite& plate) {
  runtime::PackedSprite locked = plate;
  for (runtime::PackedFrame& f : locked.distinct) f.grey = kLockedBrightness;
  return locked;
}

}  // namespace presentation
