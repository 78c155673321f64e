// Prestige effects: what each prestige level does to a ground's multipliers.
#pragma once

namespace grounds {

class Ground;

// Bonus permits per objective that level L adds: 1 + floor(2 * log10(L)).
double prestige_obj_step(double level);

// Applies the effects of level L to `ground`, by its type. A load replays levels 1..P in turn.
void prestige_up(Ground& ground, double level);

}  // namespace grounds
