// A ground's estates as a whole: saved lines, a restart's empty sites, the mineshaft, the sums.
#include "estates/ground_estates.h"

#include "estates/estate.h"
#include "estates/estate_catalogue.h"
#include "estates/estate_layout.h"
#include "estates/mineshaft.h"
#include "grounds/ground.h"
#include "grounds/ground_catalogue.h"
#include "runtime/canvas.h"

namespace estates {

namespace {

// The Dry desert's pump, an asset type of its special kinds.
constexpr double kPump = 10;

}  // namespace

std::vector<core::AssetValues> estate_values(const grounds::Ground& ground) {
  std::vector<core::AssetValues> lines;
  lines.reserve(ground.asseti.size());
  for (const Estate* e : ground.asseti) lines.push_back(e->saved_values());
  return lines;
}

void restore_estates(grounds::Ground& ground, const std::vector<core::AssetValues>& lines) {
  for (std::size_t i = 0; i < ground.asseti.size(); ++i) ground.asseti[i]->restore(lines[i]);
}

void clear_estates_for_restart(grounds::Ground& ground) {
  runtime::Random& rng = ground.game().rng();
  for (Estate* e : ground.asseti) {
    e->stat = kEmptySite;
    // An empty site belongs to nobody and has nothing to age or drift, as after a demolition: the rebuild
    // starts those afresh.
    e->owner = kVacant;
    e->hold = 0;
    e->animation = kStill;
    e->frame = 0;
    e->frame_speed = 0;
    e->timer[3] = -1;
    e->timer[4] = -1;
    e->timer[1] = rng.whole(10, 100) * 10;
  }
}

void add_mineshaft(grounds::Ground& ground) {
  auto& shaft = ground.game().world().create<Mineshaft>(ground.x, ground.y - 480, ground.game());
  shaft.index = 5;
  shaft.par = &ground;
  shaft.depth = ground.depth - 1;
  ground.mineshaft = &shaft;
}

double owned_worth(const grounds::Ground& ground, double start) {
  for (const Estate* e : ground.asseti)
    if (e->owned()) start += e->real_price;
  return start;
}

double darkness(const grounds::Ground& ground) {
  double dark = 0;
  for (const Estate* e : ground.asseti) dark += e->darkness;
  return dark;
}

double rent_rate(const grounds::Ground& ground) {
  double rent_count = 0;
  for (const Estate* e : ground.asseti) {
    const grounds::Ground& own = e->ground();
    rent_count += e->price * e->rental * (100 + own.rent_bonus_value) / 100 * own.prestige_rent;
  }
  return rent_count;
}

double desert_pump_rate() {
  const double pump = find_estate_entry(grounds::kDryDesert, kPump)->water_power.value_or(0);
  return static_cast<double>(site_count(grounds::kDryDesert)) * pump;
}

void want_estate_art(const grounds::Ground& ground, runtime::Canvas& canvas) {
  for (presentation::Sprite s : estate_sprites(ground.index)) canvas.want_art(static_cast<int>(s));
}

}  // namespace estates
