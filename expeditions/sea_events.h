// Sea events: port calls with one trade or rum refill and the captain's decision, finds brought on board
// after a short scene, and mishaps that cost rum or gold at once. Each writes to the voyage log.
#pragma once

namespace expeditions {

class Ship;

// The event timer fired: draws a port call (2 in 3), a find or a mishap (1 in 6 each).
void draw_sea_event(Ship& ship);
// One frame of the port call under way (the ship outbound).
void port_call_step(Ship& ship);
// One frame of the find under way.
void find_step(Ship& ship);
// Gives a restored ship the name, wares and rum price of the port its pending or running call is to.
void resume_port_call(Ship& ship);

// A trade at a port goes through only if more than 100 of the currency is left after paying; with enough
// to pay but not that margin the captain cancels it.
enum class TradeResult { bought, cancelled, short_of_funds };
TradeResult trade_result(double purse, double price);

// A random whole number between two bounds that need not be whole (the whole numbers from ceil(lo) to
// floor(hi)), rounded to the nearest multiple of `step`, halves away from zero. 0 when no whole number
// lies between the bounds.
double mishap_amount(double lo, double hi, double step, double draw_fraction);

}  // namespace expeditions
