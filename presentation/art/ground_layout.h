// Where things lie on a ground, in the isometric (u, v) units of the land: its extent per ground type, the
// estate sites, and where the land lands in the `ground`, `map` and `road_all` pictures.
#pragma once

#include <vector>

#include "presentation/art/kit.h"

namespace presentation::art {

constexpr int kGroundTypes = 10;

// Picture sizes and origins, in logical units. `map` and `ground` are drawn at twice their size in play.
struct SheetGeometry {
  double width, height, origin_x, origin_y;
  double scale;     // world units per picture unit
  double world_dy;  // where the picture is drawn, below the ground's position
};
constexpr SheetGeometry kGroundSheet{660, 350, 330, 290, 2, 0};
constexpr SheetGeometry kMapSheet{660, 400, 330, 260, 2, -480};
constexpr SheetGeometry kRoadSheet{1290, 680, 645, 370, 1, -530};

// The land is an isometric rectangle around the point (-10, -535) from the ground's position.
constexpr double kLandX = -10, kLandY = -535;

struct LandRect {
  double u0, u1, v0, v1;
};
LandRect land_of(int type);

// An estate site: where its footprint centre lies on the land, and the scale its building is drawn at.
struct Site {
  double u, v, scale;
};
std::vector<Site> sites_of(int type);

// The (u, v) of a point (dx, dy) in world units from the ground's position, on the land's surface.
V3 land_point(double dx, double dy);

// A kit drawing the land into one of the three pictures (its context already scaled by the resolution).
Kit land_kit(cairo_t* cr, const SheetGeometry& sheet);

// The ship's mooring on the Island, in land units.
V3 mooring();
// The mineshaft of the Rocky mountain, in land units.
V3 mine_site();

}  // namespace presentation::art
