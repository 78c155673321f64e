// The climate features painted on each ground type's land.
#pragma once

#include "presentation/art/ground_layout.h"
#include "presentation/art/kit.h"

namespace presentation::art {

void meadow(const Kit& k, const LandRect& r);
void dunes(const Kit& k, const LandRect& r);
void jungle_floor(const Kit& k, const LandRect& r);
void massif(const Kit& k, const LandRect& r);
void frozen_lake(const Kit& k);
void ridge(const Kit& k, const LandRect& r);
void patchwork(const Kit& k);
void quarry(const Kit& k);
void concrete_panels(const Kit& k, const LandRect& r);
void sea_and_beach(const Kit& k, const LandRect& r);

// A faceted rock peak on the land: base radius, height, and a snow cap above snow_from (0..1, 1 none).
void peak(const Kit& k, double u, double v, double radius, double height, Rgb stone, double snow_from,
          std::uint32_t seed);

}  // namespace presentation::art
