// Rules that a ground of some types carries out itself: its set-up after the build, the Dry desert's
// water balance, the Arctic's ice melt, and the objective tests that sum over all its estates.
#pragma once

namespace grounds {

class Ground;

void set_up_type(Ground& ground);
// The highest rate a rate objective may ask of this ground: on the Dry desert, every site a pump at the
// ground's prestige. No bound elsewhere: the Mountain's rent from its cheapest buildings alone lies far
// above its highest target.
double rate_reach(const Ground& ground);
void begin_type_update(Ground& ground);
// Runs in the ground's update while it is built, unlocked and in play; acts only for the ground being played.
void apply_type_rules(Ground& ground);

}  // namespace grounds
