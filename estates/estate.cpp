// The estate's handlers in frame order: refresh settings, build, trend, lifespan, taps, price refresh,
// construction and demolition sequences, and its picture and price label.
#include "estates/estate.h"

#include <algorithm>
#include <cmath>

#include "core/panel_state.h"
#include "core/room_links.h"
#include "core/shared_state.h"
#include "estates/estate_catalogue.h"
#include "estates/estate_fields.h"
#include "estates/estate_layout.h"
#include "estates/estate_rules.h"
#include "estates/estate_view.h"
#include "expeditions/ship.h"
#include "grounds/ground.h"
#include "grounds/ground_catalogue.h"
#include "presentation/change_text.h"
#include "presentation/hud.h"
#include "presentation/sprite_ids.h"
#include "runtime/periodic.h"

namespace estates {

namespace {

// `refresh` is the base for `price_refresh`, and `refresh_random` chooses how refresh_price varies
// it: 0 not at all, 1 by up to a twentieth, anything else by up to a fortieth, rounded down. Row 2
// (50, 1) gives 48 to 52; row 5 (35, 2) stays at 35, since 35 / 40 rounds down to 0.
struct RefreshSetting {
  double refresh, refresh_random, scale;
};
constexpr std::array<RefreshSetting, 10> kRefresh{{
    {30, 0, 1},
    {20, 0, 1},
    {50, 1, 1},
    {60, 0, 1},
    {40, 1, 1},
    {35, 2, 0.8},
    {40, 1, 1},
    {40, 1, 1},
    {40, 1, 1},
    {40, 1, 0.7},
}};

struct Range {
  double lo, hi;
};
// Lifespan ranges, in tens of frames.
constexpr std::array<Range, 10> kLifespan{{
    {60, 140},
    {40, 90},
    {75, 160},
    {100, 200},
    {50, 100},
    {65, 170},
    {50, 110},
    {60, 140},
    {60, 140},
    {75, 170},
}};

// Keeps the index inside both ten-row tables. Ground types above 9 share the last row: type 11
// reads row 9, so a base refresh of 40 and a scale of 0.7.
std::size_t slot(double ground_type) {
  return static_cast<std::size_t>(std::clamp(ground_type, 0.0, 9.0));
}

}  // namespace

void Estate::on_create() {
  place_emitter = game_.hud->particles().create_emitter();
  // Timer 0 runs out before timer 1, so the refresh settings and scale are in place when the first
  // building rises.
  timer[0] = 2;
  timer[1] = game_.rng().whole(100, 1000);
}

void Estate::begin_update() {
  // Cleared before the rules run, so that no frame starts with the last one's rental.
  rental = 0;
  rules_begin_update(*this);
}

void Estate::on_timer(int t) {
  switch (t) {
    case 0:
      set_refresh();
      break;
    case 1:
      build_building();
      break;
    case 3:
      draw_trend();
      break;
    case 4:
      end_lifespan();
      break;
    default:
      break;
  }
}

void Estate::set_refresh() {
  const RefreshSetting& s = kRefresh[slot(index)];
  refresh = s.refresh;
  refresh_random = s.refresh_random;
  estate_scale = s.scale;
  scale_x = scale_y = estate_scale;
  if (index == grounds::kTropical) darkness = 0;
  if (index == grounds::kFarmland) crop = 0;
  price_refresh = refresh;
}

// Needs `index` and `type` set. Without a matching row everything stays as it was, and so does
// each optional figure that the row leaves empty.
void Estate::apply_catalogue() {
  const EstateEntry* entry = find_estate_entry(index, type);
  if (!entry) return;
  sprite = static_cast<int>(entry->sprite);
  min_cost = entry->min_cost;
  max_cost = entry->max_cost;
  increment = entry->increment;
  if (entry->water_usage) water_usage = *entry->water_usage;
  if (entry->water_power) water_power = *entry->water_power;
  if (entry->intensity) intensity = *entry->intensity;
  if (entry->rent) rent = *entry->rent;
  if (entry->nuclear) nuclear = *entry->nuclear;
  if (entry->ferment) ferment = *entry->ferment;
}

void Estate::build_building() {
  runtime::Random& rng = game_.rng();
  // The type comes first: the catalogue row depends on it, and the price range below depends on
  // the row.
  type = rand_type(*this);
  apply_catalogue();
  frame = 0;
  stat = kStanding;
  price = rng.whole(min_cost, max_cost);
  // A new building starts out rising three times in four; draw_trend later gives rising and
  // falling equal odds.
  trend = rng.choose({-1.0, 1.0, 1.0, 1.0});
  runner = 0;
  timer[3] = rng.whole(20, 30) * 10 * par->prestige_speed;
  const Range& life = kLifespan[slot(index)];
  // A Woody plain draw of 60 to 140 becomes 600 to 1400 frames, which the ground's prestige then
  // stretches or shortens.
  double L = rng.whole(life.lo, life.hi) * 10;
  rules_on_build(*this);
  L *= par->prestige_life;
  timer[4] = L;
  // Kept beside the running timer because restore starts the timer again from it.
  lifespan = L;
  animation = kConstructing;
}

// Two chances in five each to fall or rise, one to stand still. The timer is set again on every
// call, and a flat spell is the shorter one.
void Estate::draw_trend() {
  runtime::Random& rng = game_.rng();
  trend = rng.choose({-1.0, -1.0, 0.0, 1.0, 1.0});
  timer[3] = trend != 0 ? rng.whole(200, 300) : rng.whole(100, 200);
}

void Estate::end_lifespan() {
  if (owner == kVacant || par->prestige_protect == 0) {
    demolish();
    timer[1] = game_.rng().whole(100, 1000);
    // `owner` still holds its old value here, as demolish only starts the sequence and
    // step_sequence clears the owner at its end.
    if (owner == kGoldHold) par->special = 0;
  }
}

void Estate::update() {
  const core::Globals& g = game_.g;
  const bool ship_panel_open = g.THEME == grounds::kIsland && expeditions::ship_panel_open(game_);
  // A `buildblock` of 3 skips the input of three updates, as it is tested here before it is
  // lowered below.
  if (!ship_panel_open && played() && buildblock == 0) take_input();
  x = xstart + g.CAMERAX;
  y = ystart + g.CAMERAY;
  depth = -y;
  if (buildblock > 0) buildblock -= 1;
  arm_rebuild_if_forgotten();
  rules_update(*this);
}

void Estate::arm_rebuild_if_forgotten() {
  // An empty site waits for timer 1, or for a lifespan end, which arms it. The Dry desert's water shortage
  // demolishes without either, a relaunch loses the lifespan timer, and a protected ground's lifespan end
  // spares an owned building and then stops: such a site would stay empty for good.
  if (stat == kEmptySite && timer[1] < 0 && timer[4] < 0) timer[1] = game_.rng().whole(100, 1000);
}

void Estate::take_input() {
  const runtime::Pointer& p = game_.pointer();
  const bool over = hit(p.x, p.y);
  if (p.pressed && over && game_.panel->stat == core::kPanelPlay && stat != kEmptySite) {
    grounds::Ground* current = game_.current();
    if (owner == kVacant) {
      if (current && current->cash >= real_price) {
        buy();
      } else {
        game_.controller->color_timeout = 50;
      }
    } else if (frame_speed == 0) {
      // Farm plots hand the tap to their own rules and are not sold by it; the sprinkler, type 20,
      // lies outside the range and sells.
      if (index == grounds::kFarmland && type >= 10 && type <= 19) {
        rules_on_plot_tap(*this);
      } else {
        sell();
      }
    }
  }
  blend = owned() ? kOwnedGreen : runtime::kWhite;
  // Counts the updates for which the pointer stays held over the building, and falls back to 0
  // once it leaves or lets go.
  hold = p.held && over ? hold + 1 : 0;
}

// Relies on take_input having checked that there is a current ground with enough cash. The price
// paid is kept in `cost`, from which sell works out the profit.
void Estate::buy() {
  grounds::Ground& current = *game_.current();
  cost = real_price;
  stat = kBought;
  owner = kOwned;
  current.cash -= real_price;
  game_.progress_made();
  game_.links->progress_on_buy(*this);
  rules_on_buy(*this);
  const runtime::Pointer& p = game_.pointer();
  game_.hud->particles().burst_at(p, place_emitter, presentation::ParticleKind::buy,
                                  static_cast<int>(std::clamp(real_price, 0.0, 1000.0)));
}

void Estate::sell() {
  grounds::Ground& current = *game_.current();
  demolish();
  timer[1] = game_.rng().whole(10, 50) * 10;
  // The bonus is a percentage: at a real price of 200, a bonus of 10 and a cost of 150, the sale
  // brings 220 and the profit is 70.
  const double sale = real_price * (100 + par->sell_bonus_value) / 100;
  profit = sale - cost;
  current.cash += sale;
  current.previous = profit;
  game_.progress_made();
  game_.links->progress_on_sell(*this);
  const runtime::Pointer& p = game_.pointer();
  // Only a gold hold asks the gold rule, and a true answer replaces the usual burst.
  if (!(owner == kGoldHold && rules_on_gold_sale(*this, sale))) {
    game_.hud->particles().burst_at(p, place_emitter, presentation::ParticleKind::buy,
                                    static_cast<int>(std::clamp(real_price, 0.0, 250.0)));
  }
  auto& gain = game_.world().create<presentation::ChangeText>(p.x, p.y - 32);
  gain.text = profit;
}

void Estate::end_update() {
  rules_before_refresh(*this);
  // Tests `runner` before it is raised, between the two rule hooks, so the later hook sees this
  // frame's new price.
  if (stat != kEmptySite && runtime::multiple_of(runner, price_refresh)) refresh_price();
  rules_after_refresh(*this);
  runner += 1;
}

void Estate::refresh_price() {
  runtime::Random& rng = game_.rng();
  if (refresh_random == 0) {
    price_refresh = refresh;
  } else {
    double spread = std::floor(refresh / (refresh_random == 1 ? 20 : 40));
    double sign = rng.choose({-1.0, 1.0});
    price_refresh = refresh + sign * rng.whole(0, spread);
  }
  // The step leans upwards: an increment of 10 draws -3 to 5, so the price moves by 7 to 15. An
  // increment of 1 draws 0 and always moves by 1.
  double d = rng.whole(-std::round(increment / 3), std::floor(increment / 2));
  if (trend == 1) {
    changed_price = trend * (increment + d) * rise_multiplier;
    // The bonus percentage goes into the price alone; `changed_price` keeps the step without it.
    price += changed_price * (100 + par->rise_bonus_value) / 100;
  } else if (trend == -1) {
    changed_price = trend * (increment + d) * drop_multiplier;
    price += changed_price * (100 + par->drop_bonus_value) / 100;
  } else {
    changed_price = 0;
  }
  real_price = price * multiplier * par->prestige_cheap;
  // A price that has run out brings the building down, sets the rebuild timer and replaces what
  // was left of the lifespan.
  if (price <= 0) {
    demolish();
    timer[1] = rng.whole(10, 100) * 10;
    timer[4] = rng.whole(60, 140) * 10;
    price = 0;
    if (owner == kGoldHold) par->special = 0;
  }
  // Only the asking price is rounded and held at 0 or above. `price` keeps its fraction, so
  // rounding never builds up from one refresh to the next.
  real_price = std::max(0.0, std::round(real_price));
}

// Called from draw_world, so a sequence moves on only while its ground is played and drawn. `stat`
// and `owner` keep their values until a demolition is back at frame 0.
void Estate::step_sequence() {
  if (animation == kConstructing) {
    frame_speed = 1;
    if (frame == presentation::kEstateFinishedFrame) animation = kStill;
  } else if (animation == kDemolishing) {
    frame_speed = -1;
    if (frame == 0) {
      animation = kStill;
      stat = kEmptySite;
      owner = kVacant;
    }
  } else {
    frame_speed = 0;
  }
}

void Estate::draw_world(runtime::Canvas& canvas) {
  if (!played() || grounds::on_map_or_zooming(par->animation)) return;
  draw_estate_building(*this, canvas);
  step_sequence();
  draw_estate_bars(*this, canvas);
}

core::AssetValues Estate::saved_values() const {
  return kEstateFields.save(*this);
}

void Estate::restore(const core::AssetValues& values) {
  kEstateFields.restore(*this, values);
  // The file keeps neither the catalogue figures nor the lifespan timer: take the figures of the restored
  // type (keeping the saved price step) and let a standing building live its lifespan again.
  const double saved_increment = increment;
  const int saved_sprite = sprite;
  apply_catalogue();
  increment = saved_increment;
  sprite = saved_sprite;
  // Read from the ground's cash at this moment, so `par` must be set and its cash loaded before
  // the estate is restored.
  level = wealth_level(index, par->cash);
  // The full lifespan starts over, not the part that was left: a saved 900 gives 900 frames again.
  if (stat != kEmptySite && animation != kDemolishing && lifespan > 0) timer[4] = lifespan;
  rules_on_restore(*this);
}

void Estate::describe(runtime::FieldSink& out) const {
  kEstateFields.describe(*this, out);
}

}  // namespace estates
