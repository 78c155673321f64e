// Item names, the shared inventory's limit and the bonuses items grant when used.
#include "expeditions/items.h"

#include <cmath>

namespace expeditions {

namespace {

constexpr const char* kItemNames[] = {
    "Green coins",    "Large green coin", "Rent collector", "Collector team", "Functional society member",
    "Mango",          "Banana",           "Raspberry",      "Plum",           "Mixed fruit",
    "Cardboard wall", "Floor tiling",     "Ceiling fan",    "Brick wall",     "Fake grass",
};

constexpr double kFramesPerDay = 300;

// Percent added to a bonus and the days it then runs for; 0 days means the item leaves that bonus alone.
struct Grant {
  double value;
  double days;
};

struct Effect {
  Grant sell;
  Grant rent;
  Grant rise;
};

// Items 1..5; the rest have no effect.
constexpr Effect kEffects[] = {
    {{300, 5}, {0, 0}, {0, 0}},     // Green coins
    {{900, 10}, {0, 0}, {0, 0}},    // Large green coin
    {{0, 0}, {10, 7}, {0, 0}},      // Rent collector
    {{0, 0}, {30, 15}, {0, 0}},     // Collector team
    {{400, 3}, {15, 3}, {200, 3}},  // Functional society member
};

// Values stack, but the clock restarts from this use: a short item can cut a long one's time.
void grant(const Grant& g, double prestige_effect, double& value, double& durat) {
  if (g.days == 0) return;
  value += g.value;
  durat = kFramesPerDay * (g.days + prestige_effect);
}

bool is_id_in(double id, std::size_t count) {
  return std::isfinite(id) && std::floor(id) == id && id >= 1 && id <= static_cast<double>(count);
}

}  // namespace

std::optional<std::string> item_name(double id) {
  if (!is_id_in(id, std::size(kItemNames))) return std::nullopt;
  return std::string(kItemNames[static_cast<std::size_t>(id) - 1]);
}

bool add_item(std::vector<double>& inven, double id) {
  if (inven.size() >= kInventoryLimit) return false;
  inven.push_back(id);
  return true;
}

void use_item(double id, double prestige_effect, grounds::BonusPairs& bonuses) {
  if (!is_id_in(id, std::size(kEffects))) return;
  const Effect& e = kEffects[static_cast<std::size_t>(id) - 1];
  grant(e.sell, prestige_effect, bonuses.sell_bonus_value, bonuses.sell_bonus_durat);
  grant(e.rent, prestige_effect, bonuses.rent_bonus_value, bonuses.rent_bonus_durat);
  grant(e.rise, prestige_effect, bonuses.rise_bonus_value, bonuses.rise_bonus_durat);
}

}  // namespace expeditions
