// Prestige: what each level does to a ground's multipliers, the texts that say so, taking a level and the
// restart that follows.
#pragma once

#include <string>
#include <vector>

namespace grounds {

class Ground;

// Bonus permits per objective that level L adds: 1 + floor(2 * log10(L)).
double prestige_obj_step(double level);

// Applies the effects of level L to `ground`, by its type. A load replays levels 1..P in turn.
void prestige_up(Ground& ground, double level);

// The texts of what level L gives on a ground of `type`, in the order they are shown.
std::vector<std::string> prestige_data(double level, int type);

// Restarts `ground` with its type's restart cash (times prestige_start) and bankruptcy line, and empties
// every estate, each to be rebuilt 100 to 1000 frames later. Nothing else changes.
void prestige_restart(Ground& ground);
// The bankruptcy line a restart gives a ground of `type`.
double restart_bankrupt(int type);

// Takes the next level when the ground's cash covers the price: pays it, raises the price by a fifth,
// applies the level and restarts. False, and nothing changes, when the cash falls short.
bool take_prestige(Ground& ground);

}  // namespace grounds
