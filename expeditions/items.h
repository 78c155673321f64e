// Items: their names, the six-entry inventory shared by all grounds, and the timed bonuses they grant.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "grounds/item_bonuses.h"

namespace expeditions {

constexpr std::size_t kInventoryLimit = 6;

// "Green coins" ... "Fake grass" for ids 1..15; nothing otherwise.
std::optional<std::string> item_name(double id);

// Appends `id` unless the inventory already holds six entries; says whether it was kept.
bool add_item(std::vector<double>& inven, double id);

// Applies the effect of item `id` to a ground's bonuses; `prestige_effect` lengthens the durations by that
// many days. Ids without an effect change nothing.
void use_item(double id, double prestige_effect, grounds::BonusPairs& bonuses);

}  // namespace expeditions
