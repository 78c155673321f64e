// The fixed table of buildings: per ground type and asset type, the name, sprite, price range, price step
// and the one extra figure that the ground's rules read.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "presentation/sprite_ids.h"

namespace estates {

struct EstateEntry {
  const char* name;
  presentation::Sprite sprite;
  double min_cost;
  double max_cost;
  double increment;
  // Extras: only the ones an entry names are set.
  std::optional<double> water_usage;  // Dry desert buildings
  std::optional<double> water_power;  // Dry desert pump
  std::optional<double> intensity;    // Tropical lights
  std::optional<double> rent;         // Mountain buildings
  std::optional<double> nuclear;      // Test site buildings
  std::optional<double> ferment;      // Island rum makers
};

// The entry for (ground type, asset type), or nullptr where the catalogue has none (also for fractional
// or out-of-range numbers).
const EstateEntry* find_estate_entry(double ground_type, double asset_type);

// The display name of an asset type on a ground type; nothing where there is no entry.
std::optional<std::string> estate_name(double ground_type, double asset_type);

// The sprites of a ground type's buildings, each once, in the table's order; none for other numbers.
std::vector<presentation::Sprite> estate_sprites(double ground_type);

}  // namespace estates
