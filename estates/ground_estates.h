// What a ground asks of its estates, through the room links: their saved lines, the empty sites of a
// prestige restart, the Rocky mountain's mineshaft, the sums its rules take over them, and their art.
#pragma once

#include <vector>

#include "core/save_format.h"

namespace grounds {
class Ground;
}
namespace runtime {
class Canvas;
}

namespace estates {

std::vector<core::AssetValues> estate_values(const grounds::Ground& ground);
void restore_estates(grounds::Ground& ground, const std::vector<core::AssetValues>& lines);
// Every site empty, vacant and still, its rebuild drawn afresh: a prestige restart.
void clear_estates_for_restart(grounds::Ground& ground);
void add_mineshaft(grounds::Ground& ground);

// `start` plus the real price of each owned estate, added in layout order.
double owned_worth(const grounds::Ground& ground, double start);
// The dark lamps of the Tropical ground.
double darkness(const grounds::Ground& ground);
// The Mountain's rent rate: each estate's rent with its own ground's bonus and prestige.
double rent_rate(const grounds::Ground& ground);
// The Dry desert's water rate with every site a pump, before prestige.
double desert_pump_rate();
// Asks the canvas for the art of every building the ground's type may show (a page downloads it only once
// it is wanted).
void want_estate_art(const grounds::Ground& ground, runtime::Canvas& canvas);

}  // namespace estates
