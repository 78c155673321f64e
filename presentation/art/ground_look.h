// The colours of each ground type's land and of the plate under it.
#pragma once

#include "presentation/art/colour.h"

namespace presentation::art {

struct GroundLook {
  Rgb surface;  // the land's top
  Rgb patches;  // lighter or darker patches over it
  Rgb lot;      // the estate sites
  Rgb path;     // paths between the sites
  Rgb band;     // the top layer of the plate's sides (turf, sand, snow...)
  Rgb earth;    // the plate's body
  Rgb rock;     // its underside
};

GroundLook look_of(int type);

}  // namespace presentation::art
