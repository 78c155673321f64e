// The expedition panel above the Island's ship: the route select while docked, the scrolling voyage log
// and the cargo at sea, the voyage's figures and the maintenance cooldown once home; and the ship drawn
// sailing off toward the lower left.
#pragma once

#include <vector>

#include "runtime/canvas.h"
#include "runtime/entity.h"

namespace expeditions {

class Ship;

// The voyage log's picture, in its own pixels; 360 of its width and up to 400 of its height show.
constexpr int kLogWidth = 400, kLogHeight = 436;
constexpr double kLogWrap = 360, kLogShown = 400;

// Whether the ship is drawn and answers taps: the Island is played and not on or toward the map view.
bool ship_in_view(const Ship& ship);
// The route rows' touch areas while the route select is fully open (none otherwise), top row first.
std::vector<runtime::Box> route_rows(const Ship& ship);
// Ship update: a press on the ship opens or closes the panel; a drag on the log scrolls it.
void expedition_panel_input(Ship& ship);
// Ship update: draws the whole log into its picture and follows new lines to the bottom.
void redraw_log(Ship& ship);
// Ship screen draw: the panel, its route taps and the maintenance countdown.
void draw_expedition_panel(Ship& ship, runtime::Canvas& canvas);
// Adds what the panel covers in this frame's draw to `areas` (nothing while it is closed or not drawn).
void expedition_panel_areas(const Ship& ship, std::vector<runtime::Box>& areas);
// Ship world draw: the mooring and the ship, fading out as it sails off.
void draw_ship_in_world(Ship& ship, runtime::Canvas& canvas);

}  // namespace expeditions
