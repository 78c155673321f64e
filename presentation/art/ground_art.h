// The three pictures of every ground type: the plate under the land (`ground`), the land itself (`map`)
// and the fine detail on it (`road_all`), plus the padlock of the locked map.
#pragma once

#include "runtime/image.h"

namespace presentation::art {

runtime::Image draw_plate(int type, double resolution);
runtime::Image draw_land(int type, double resolution);
runtime::Image draw_roads(int type, double resolution);
// The land with its detail, greyed, with a padlock over it.
runtime::Image locked_land(const runtime::Image& land, const runtime::Image& roads, double resolution);

}  // namespace presentation::art
