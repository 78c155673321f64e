// Per-type set-up and rules of the ground itself: the Rocky mountain's mineshaft, the Dry desert's water
// balance, the Arctic's ice melt, and the objective tests that need sums over all of a ground's estates.
#include "grounds/ground_rules.h"

#include <cmath>
#include <limits>

#include "core/room_links.h"
#include "core/shared_state.h"
#include "grounds/ground.h"
#include "grounds/ground_catalogue.h"
#include "grounds/objective_record.h"
#include "presentation/daylight.h"

namespace grounds {

namespace {

void desert_water(Ground& g) {
  core::Game& game = g.game();
  double& water = game.controller->water;
  const bool day_tick = std::fmod(game.g.TIME, core::kDayFrames) == 0;
  if (day_tick) water += g.water_use;
  if (day_tick && water < core::kLowWater) water += 1;
  if (day_tick && g.prestige_waterre > 0) water += g.prestige_waterre;
  const auto& rec = g.objective;
  if (std::floor(rec.code / 100) == grounds::kind::kWaterRate &&
      g.water_use + g.prestige_waterre >= rec.amount)
    game.links->objective_complete();
}

void tropical_light_up(Ground& g) {
  if (!g.objective.code_is(grounds::kind::kLightUp)) return;
  if (g.game().links->darkness(g) == 0) g.game().links->objective_complete();
}

void mountain_rent_rate(Ground& g) {
  if (!g.objective.code_is(grounds::kind::kRentRate)) return;
  if (g.game().links->rent_rate(g) >= g.objective.amount) g.game().links->objective_complete();
}

void arctic_melt(Ground& g) {
  core::Game& game = g.game();
  if (game.g.THEME != kArctic || game.controller->time <= presentation::kNightBelow) return;
  if (g.prestige_permamelt == 1) {
    g.cash -= g.cash / 1000 * g.prestige_icemelt;
  } else if (std::fmod(game.g.TIME, 10) == 0) {
    g.cash -= g.cash / 200 * g.prestige_icemelt;
  }
}

}  // namespace

double rate_reach(const Ground& g) {
  if (g.index != kDryDesert) return std::numeric_limits<double>::infinity();
  return g.game().links->desert_pump_rate() * g.prestige_pump + g.prestige_waterre;
}

void set_up_type(Ground& ground) {
  if (ground.index == kDryDesert) ground.water_use = 0;
  if (ground.index == kGoldMine) ground.special = 0;
  if (ground.index == kRockyMountain) {
    ground.game().links->add_mineshaft(ground);
  }
}

void begin_type_update(Ground& ground) {
  if (ground.index == kDryDesert) ground.water_use = 0;
}

void apply_type_rules(Ground& ground) {
  // Only the ground being played runs its rules: a ground left in play before a relaunch is in play by its
  // state but not played, and its objective tests would judge the played ground's objective.
  if (!ground.is_current()) return;
  switch (static_cast<int>(ground.index)) {
    case kDryDesert:
      desert_water(ground);
      break;
    case kTropical:
      tropical_light_up(ground);
      break;
    case kMountain:
      mountain_rent_rate(ground);
      break;
    case kArctic:
      arctic_melt(ground);
      break;
    default:
      break;
  }
}

}  // namespace grounds
