// Ground-type rules of the estates: Dry desert water, Tropical darkness and lights, Mountain rent, Farmland
// crops, Gold mine holds and monuments, Test site blocking and nuclear output, Island rum.
#include "estates/estate_rules.h"

#include <algorithm>
#include <cmath>

#include "core/shared_state.h"
#include "estates/estate.h"
#include "expeditions/crops.h"
#include "grounds/ground.h"
#include "grounds/ground_catalogue.h"
#include "grounds/objective_record.h"
#include "presentation/change_text.h"
#include "presentation/daylight.h"
#include "presentation/hud.h"
#include "runtime/periodic.h"

namespace estates {

namespace {

constexpr runtime::Colour kDryBuilding = runtime::Colour::hex(0xA89F7C);
constexpr runtime::Colour kPump = runtime::Colour::hex(0x00BFF7);
constexpr runtime::Colour kLight = runtime::Colour::hex(0xFFFA53);
constexpr runtime::Colour kDark = runtime::Colour::hex(0x808080);
constexpr runtime::Colour kLit = runtime::Colour::hex(0xA6D900);
constexpr runtime::Colour kGold = runtime::Colour::hex(0xD9CA00);
constexpr runtime::Colour kDryPlot = runtime::Colour::hex(0x706649);
constexpr runtime::Colour kSprinkler = runtime::Colour::hex(0x1CCBFF);

bool is_plot(const Estate& e) {
  return e.type >= 10 && e.type <= 19;
}
bool owned(const Estate& e) {
  return e.owned();
}
bool night(const Estate& e) {
  return presentation::is_night(e.game().controller->time);
}
grounds::ObjectiveRecord* played_record(const Estate& e) {
  grounds::Ground* g = e.game().current();
  return g ? &g->objective : nullptr;
}
bool day_tick(const Estate& e) {
  return std::fmod(e.game().g.TIME, core::kDayFrames) == 0;
}

void desert_update(Estate& e) {
  if (!owned(e)) return;
  grounds::Ground& g = e.ground();
  const core::SharedState& c = *e.game().controller;
  if (e.type < 10) {
    g.water_use -= e.water_usage * g.prestige_water;
    if (c.water < core::kLowWater) {
      e.blend = kDryBuilding;
      e.real_price = std::max(0.0, std::round(e.price * e.multiplier * 0.5));
    }
    // No rebuild timer: the site comes back after the building's lifespan has ended, or once it stands
    // empty with nothing to build it.
    if (c.water <= 0) e.demolish();
  } else {
    g.water_use += e.water_power * g.prestige_pump;
    e.blend = kPump;
  }
}

void tropical_lights(Estate& e) {
  if (!owned(e) || e.type < 10) return;
  const double reach = e.intensity * e.ground().prestige_light;
  // Home positions: while the camera glides, estates later in the frame still stand where the last frame
  // placed them, and a distance across the two would leave lit buildings in the dark.
  for (Estate* other : e.ground().asseti)
    if (std::hypot(other->xstart - e.xstart, other->ystart - e.ystart) < reach) other->darkness = 0;
  e.blend = kLight;
}

void tropical_night(Estate& e) {
  if (!night(e) || e.type >= 10) return;
  if (owned(e)) e.blend = e.darkness == 1 ? kDark : kLit;
  if (e.darkness == 1) e.trend = -1;
}

void mountain_update(Estate& e) {
  if (!owned(e)) return;
  if (e.trend == 1) e.trend = -1;
  e.rental += e.rent;
}

void mountain_rent(Estate& e) {
  if (!e.played() || e.rental == 0) return;
  grounds::Ground& g = e.ground();
  grounds::Ground* current = e.game().current();
  if (!current) return;
  const double time = e.game().g.TIME;
  const double base = e.price * e.rental * (100 + g.rent_bonus_value) / 100;
  // The rent period shortens with the prestige factor; rapid rent pays three quarters twice as often.
  const double period = 75 / g.prestige_rentrate;
  if (g.prestige_rapidrent == 1) {
    if (runtime::starts_period(time, period / 2, 1)) current->cash += base * 0.75;
  } else if (runtime::starts_period(time, period, 1)) {
    current->cash += base * g.prestige_rent;
  }
}

void farm_update(Estate& e) {
  if (!owned(e)) {
    e.blend = runtime::kWhite;
    return;
  }
  if (is_plot(e)) {
    if (e.water > 0) {
      if (e.growth < e.crop_growh) {
        e.growth += 1;
        e.water -= 1;
        e.blend = kOwnedGreen;
      } else {
        e.blend = kGold;
      }
    } else {
      e.blend = kDryPlot;
      e.water -= 1;
      if (e.water < -50) e.timer[4] = 1;
    }
  } else if (e.type < 10) {
    e.blend = kOwnedGreen;
  } else if (e.type == 20) {
    e.blend = kSprinkler;
    for (Estate* other : e.ground().asseti) {
      const double d = std::fabs(other->order - e.order);
      if (!is_plot(*other) || !(d == 1 || d == 4 || d == 5 || d == 6)) continue;
      other->water_max = 250 * other->ground().prestige_crop_w;
      other->water = other->water_max;
    }
  }
}

void gold_update(Estate& e) {
  grounds::Ground& g = e.ground();
  if (e.hold > 40 && g.special < 1 + g.prestige_double_special && e.order != 3) {
    e.owner = kGoldHold;
    g.special = 1;
    const runtime::Pointer& p = e.game().pointer();
    e.game().hud->particles().burst_at(p, e.place_emitter, presentation::ParticleKind::own2, 250);
  }
  if (e.owner == kGoldHold) e.blend = kGold;
  if (e.order == 3 && owned(e)) {
    // A monument keeps its bonus topped up every frame; the ground counts the short duration down.
    if (e.type == 10) {
      g.sell_bonus_durat = 2;
      g.sell_bonus_value += 200;
    } else if (e.type == 11) {
      g.rise_bonus_durat = 2;
      g.rise_bonus_value += 200;
    } else if (e.type == 12) {
      g.mine_bonus_durat = 2;
      g.mine_bonus_value += 200;
    } else if (e.type == 13) {
      g.perm_bonus_durat = 2;
      g.perm_bonus_value += 200;
    }
  }
}

void test_site_update(Estate& e) {
  if (!owned(e) || !day_tick(e)) return;
  const double output = e.nuclear * e.ground().prestige_nuclear;
  e.game().controller->nuclear += output;
  if (auto* rec = played_record(e); rec && rec->code_is(grounds::kind::kNuclear)) rec->amount -= output;
}

void island_update(Estate& e) {
  if (!owned(e) || !(e.type == 0 || e.type == 2) || !day_tick(e)) return;
  e.game().controller->rum += e.ferment;
  if (auto* rec = played_record(e); rec && rec->code_is(grounds::kind::kRum)) rec->amount -= e.ferment;
}

void plant_crop(Estate& e) {
  runtime::Random& rng = e.game().rng();
  e.crop = rng.whole(0, e.level);
  auto data = expeditions::get_crop(e.crop, e.type, rng);
  // Crops 4 and 5 exist only for plots; a silo or sprinkler that draws one adds nothing to its price.
  double cost = 0;
  if (data) {
    e.crop_name = data->crop_name;
    e.crop_yield = data->crop_yield * e.ground().prestige_crop_y;
    e.crop_price = data->crop_price;
    e.crop_growh = data->crop_growh;
    e.crop_cost = data->crop_cost;
    e.crop_food = data->crop_food;
    cost = data->crop_cost;
  }
  if (cost > 0) e.price += cost + rng.choose({-1.0, 1.0}) * rng.whole(0, std::floor(cost / 10));
  e.growth = 0;
  e.water = 250;
}

}  // namespace

void rules_begin_update(Estate& e) {
  // Only a standing building can be in the dark: an empty site does not keep "light up every building"
  // from completing.
  if (e.index == grounds::kTropical && e.type < 10) e.darkness = night(e) && e.stat != kEmptySite ? 1 : 0;
}

void rules_update(Estate& e) {
  switch (static_cast<int>(e.index)) {
    case grounds::kDryDesert:
      desert_update(e);
      break;
    case grounds::kTropical:
      tropical_lights(e);
      break;
    case grounds::kMountain:
      mountain_update(e);
      break;
    case grounds::kFarmland:
      farm_update(e);
      break;
    case grounds::kGoldMine:
      if (e.played()) gold_update(e);
      break;
    case grounds::kTestSite:
      if (e.played()) test_site_update(e);
      break;
    case grounds::kIsland:
      if (e.played()) island_update(e);
      break;
    default:
      break;
  }
}

void rules_before_refresh(Estate& e) {
  if (e.index == grounds::kTropical) tropical_night(e);
}

void rules_after_refresh(Estate& e) {
  if (e.index == grounds::kMountain) mountain_rent(e);
}

void rules_on_build(Estate& e) {
  runtime::Random& rng = e.game().rng();
  if (e.index == grounds::kFarmland) plant_crop(e);
  if (e.index == grounds::kIsland && e.type == 0) e.ferment += rng.whole(3, 5) * rng.choose({-1.0, 1.0}) * 5;
  if (e.index == grounds::kIsland && e.type == 2) e.ferment += rng.whole(7, 12) * rng.choose({-1.0, 1.0}) * 5;
}

void rules_on_buy(Estate& e) {
  if (e.index != grounds::kTestSite) return;
  for (Estate* other : e.ground().asseti) {
    const double d = other->order - e.order;
    if (d == -4 || d == -1 || d == 1 || d == 4) other->buildblock = 300;
  }
}

bool rules_on_gold_sale(Estate& e, double sale_value) {
  if (e.index != grounds::kGoldMine) return false;
  grounds::Ground& g = e.ground();
  // The prestige "10% more gold" applies to the gold of a gold-held sale.
  const double gold = sale_value > 0 ? std::round(std::log10(sale_value) * g.prestige_special) : 0;
  e.game().controller->gold += gold;
  g.special = 0;
  const runtime::Pointer& p = e.game().pointer();
  e.game().hud->particles().burst_at(p, e.place_emitter, presentation::ParticleKind::own2, 1000);
  if (auto* rec = played_record(e); rec && rec->code_is(grounds::kind::kGold))
    rec->amount -= std::round(0.2 * sale_value);
  return true;
}

void rules_on_plot_tap(Estate& e) {
  grounds::Ground& g = e.ground();
  core::SharedState& c = *e.game().controller;
  grounds::Ground* current = e.game().current();
  if (!current) return;
  if (e.growth < e.crop_growh) {
    e.water_max = 250 * g.prestige_crop_w;
    const double amount = std::clamp(c.water, 0.0, 50 * g.prestige_water_e);
    e.water = std::clamp(e.water + amount, 0.0, e.water_max);
    c.water -= amount;
    if (current->objective.code_is(grounds::kind::kWatering)) current->objective.amount -= 1;
    return;
  }
  const double income = e.crop_yield * e.crop_price * g.prestige_crop_p;
  current->cash += income;
  const runtime::Pointer& p = e.game().pointer();
  auto& gain = e.game().world().create<presentation::ChangeText>(p.x, p.y - 32);
  gain.text = income;
  e.growth = 0;
  c.food += e.crop_food;
  if (current->objective.kind() == grounds::kind::kHarvest && current->objective.target() == e.crop)
    current->objective.amount -= e.crop_yield;
}

void rules_on_restore(Estate& e) {
  // The save keeps no crop: a restored Farmland site plants one again without touching its saved price or
  // water.
  if (e.index != grounds::kFarmland || e.stat == kEmptySite) return;
  const double price = e.price, water = e.water;
  plant_crop(e);
  e.price = price;
  e.water = water;
}

}  // namespace estates
