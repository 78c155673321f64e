// The pictures that are not estates or grounds: HUD icons and glyphs, light overlays, items and crops,
// the bird, the ship and its mooring, and the mineshaft. Each returns all frames of its sprite.
#pragma once

#include <vector>

#include "runtime/image.h"

namespace presentation::art {

using Frames = std::vector<runtime::Image>;

Frames draw_theme_icons(double resolution);  // water drop, sun, moon
Frames draw_water_clock(double resolution);
Frames draw_bonus_icons(double resolution);  // sell, rise, drop, rent
Frames draw_prestige_button(double resolution);
Frames draw_inventory_button(double resolution);
Frames draw_glyphs(double resolution);  // the permit circle, and a second token
Frames draw_digits(double resolution);  // "$0123456789"

Frames draw_corner(double resolution);
Frames draw_light(double resolution);
Frames draw_light_gradient(double resolution);

Frames draw_items(double resolution);
Frames draw_crops(double resolution, bool grey);

constexpr int kBirdFrames = 10;
Frames draw_bird(double resolution);
constexpr int kShipFrames = 24;
Frames draw_ship_hull(double resolution);
Frames draw_ship(double resolution);
// Single frames, for the hit shape of the ship and its mooring.
runtime::Image draw_ship_frame(int frame, double resolution);
runtime::Image draw_mooring_frame(int frame, double resolution);
Frames draw_mineshaft(double resolution);

}  // namespace presentation::art
