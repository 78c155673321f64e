// The building table of every ground type, one row per (ground type, asset type).
#include "estates/estate_catalogue.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace estates {

namespace {

using presentation::Sprite;

// Which optional field a row's extra figure fills; most rows have none.
enum class Extra { none, water_usage, water_power, intensity, rent, nuclear, ferment };

// `ground` and `type` together are the key. `extra` says which optional figure `extra_value`
// belongs to; with `Extra::none` the value is ignored, so the 0 written there carries no meaning.
struct Row {
  int ground;
  int type;
  const char* name;
  Sprite sprite;
  double min_cost;
  double max_cost;
  double increment;
  Extra extra;
  double extra_value;
};

constexpr Extra kNone = Extra::none;

// Lookups search by key, so types may leave gaps, as from 4 to 10 on the Dry desert. The first
// match wins, so a second row with the same key would never be found. Row order also sets the
// order of estate_sprites. Costs are doubles: the Saint mansion's 5000000000 would not fit a
// 32-bit integer. Equal least and greatest costs, as for the Supreme tent, fix the starting price.
constexpr Row kRows[] = {
    // Woody plain
    {0, 0, "Small tent", Sprite::tent, 60, 80, 10, kNone, 0},
    {0, 1, "Large tent", Sprite::big_tent, 3000, 6000, 50, kNone, 0},
    {0, 2, "Cabin", Sprite::cabin, 15000, 25000, 500, kNone, 0},
    {0, 3, "Broken house", Sprite::broken_house, 100000, 200000, 1000, kNone, 0},
    // Dry desert
    {1, 0, "Sandstone hut", Sprite::sand_hut, 250, 500, 12.5, Extra::water_usage, 3},
    {1, 1, "Sandstone house", Sprite::sand_house, 3700, 7400, 75, Extra::water_usage, 7},
    {1, 2, "Sandstone tower", Sprite::sand_tower, 22500, 45000, 525, Extra::water_usage, 15},
    {1, 3, "Sandstone castle", Sprite::sand_castle, 157500, 315000, 3000, Extra::water_usage, 36},
    {1, 4, "Pyramid", Sprite::pyramid, 2250000, 3000000, 50000, Extra::water_usage, 85},
    {1, 10, "Water pump", Sprite::water_pump, 500, 1000, 2, Extra::water_power, 8},
    // Tropical
    {2, 0, "Wooden hut", Sprite::wooden_hut, 350, 650, 25, kNone, 0},
    {2, 1, "Tree house", Sprite::tree_house, 3600, 7200, 200, kNone, 0},
    {2, 2, "Modern house", Sprite::modern_house, 28800, 57600, 3500, kNone, 0},
    {2, 3, "Large house", Sprite::big_house, 504000, 700000, 10000, kNone, 0},
    {2, 4, "Mayan Pyramid", Sprite::mayan_pyramid, 2000000, 4000000, 25000, kNone, 0},
    {2, 10, "Campfire", Sprite::campfire, 500, 1000, 1, Extra::intensity, 200},
    {2, 11, "Lamp post", Sprite::lamp_post, 55000, 85000, 50, Extra::intensity, 450},
    // Mountain
    {3, 0, "Limestone pavilion", Sprite::pavilion, 1150, 2300, 20, Extra::rent, 0.1},
    {3, 1, "Limestone house", Sprite::big_house, 11125, 18500, 160, Extra::rent, 0.12},
    {3, 2, "Limestone mansion", Sprite::mansion, 85000, 150000, 3500, Extra::rent, 0.15},
    {3, 3, "Limestone complex", Sprite::igloo_complex, 1030000, 2050000, 15000, Extra::rent, 0.18},
    {3, 4, "Limestone castle", Sprite::saint_castle, 35650000, 55000000, 85000, Extra::rent, 0.25},
    // Arctic
    {4, 0, "Small igloo", Sprite::igloo, 250, 460, 20, kNone, 0},
    {4, 1, "Igloos", Sprite::igloo_large, 4000, 6000, 100, kNone, 0},
    {4, 2, "Igloo complex", Sprite::igloo_complex, 20000, 40000, 1500, kNone, 0},
    {4, 3, "Tall igloo complex", Sprite::igloo_complex_tall, 300000, 500000, 4000, kNone, 0},
    {4, 4, "Compound igloo complex", Sprite::igloo_complex_large, 700000, 1000000, 50000, kNone, 0},
    {4, 5, "Igloo complex central", Sprite::cucumber, 15000000, 25000000, 500000, kNone, 0},
    // Rocky mountain
    {5, 0, "Highway house", Sprite::big_house, 25000, 36000, 1000, kNone, 0},
    {5, 1, "Rich one's house", Sprite::modern_house, 500000, 800000, 5000, kNone, 0},
    {5, 2, "Wavey house", Sprite::wave_house, 6500000, 9000000, 25000, kNone, 0},
    {5, 3, "Highway castle", Sprite::mansion, 650000000, 850000000, 365000, kNone, 0},
    {5, 4, "Supreme tent", Sprite::tent, 1000000000, 1000000000, 5000000, kNone, 0},
    // Farmland: 10 and 11 are farm plots, 20 the sprinkler
    {6, 0, "Small silo", Sprite::silo, 6000, 8000, 500, kNone, 0},
    {6, 1, "Silo", Sprite::silo_large, 5000000, 7000000, 70000, kNone, 0},
    {6, 10, "Plow", Sprite::plow, 600, 1000, 25, kNone, 0},
    {6, 11, "Plow with stick", Sprite::plow_stick, 15000, 50000, 500, kNone, 0},
    {6, 20, "Sprinker", Sprite::springer, 100000, 200000, 1000, kNone, 0},
    // Gold mine: 10 to 13 are the monuments of order 3
    {7, 0, "Miner's house", Sprite::sand_hut, 60, 80, 5, kNone, 0},
    {7, 1, "Two story house", Sprite::two_stories, 3000, 6000, 50, kNone, 0},
    {7, 2, "Wave house", Sprite::wave_house, 33000, 56000, 500, kNone, 0},
    {7, 3, "Gold factory", Sprite::gold_factory, 1500000, 3500000, 2500, kNone, 0},
    {7, 4, "Mansion", Sprite::mansion, 24000000, 50000000, 95000, kNone, 0},
    {7, 10, "Rich man monument", Sprite::mo_money, 15, 20, 1000, kNone, 0},
    {7, 11, "Trader monument", Sprite::mo_trade, 15, 20, 1000, kNone, 0},
    {7, 12, "Miner monument", Sprite::mo_miner, 15, 20, 1000, kNone, 0},
    {7, 13, "Permit monument", Sprite::mo_permit, 25, 40, 1000, kNone, 0},
    // Test site: every row names its output, 0 included
    {8, 0, "Plexiglass room", Sprite::plexiglass, 25000, 36000, 1000, Extra::nuclear, 0},
    {8, 1, "Underground bunker", Sprite::bunk_under, 500000, 800000, 5000, Extra::nuclear, 2},
    {8, 2, "Test house", Sprite::test_house, 5000000, 10000000, 25000, Extra::nuclear, 0},
    {8, 3, "Nanocarbon room", Sprite::nano, 65000000, 85000000, 365000, Extra::nuclear, 12},
    {8, 4, "Nuclear bunker", Sprite::bunk_nuclear, 1000000000, 1000000000, 5000000, Extra::nuclear, 0},
    // Island: only the rum makers ferment
    {9, 0, "Rum fermenter", Sprite::fermenter, 2500, 3600, 100, Extra::ferment, 90},
    {9, 1, "Pirate's house", Sprite::broken_house, 2000, 4000, 500, kNone, 0},
    {9, 2, "Rum storage", Sprite::rum_tanks, 40000, 85000, 2500, Extra::ferment, 300},
    {9, 3, "Empty vault", Sprite::safe_vault, 850000, 2630000, 36500, kNone, 0},
    {9, 4, "Giant skull", Sprite::skull_island, 100000000, 250000000, 5000000, kNone, 0},
    // River side
    {10, 0, "Small hut", Sprite::wooden_hut, 2700, 8900, 1000, kNone, 0},
    {10, 1, "Family house", Sprite::modern_house, 89000, 350000, 5000, kNone, 0},
    {10, 2, "Big house", Sprite::wave_house, 3500000, 9000000, 25000, kNone, 0},
    {10, 3, "Resort", Sprite::mansion, 69000000, 125000000, 365000, kNone, 0},
    {10, 4, "Saint mansion", Sprite::saint_castle, 1000000000, 5000000000, 5000000, kNone, 0},
    // Warfield (the City has no buildings)
    {11, 0, "Army camp", Sprite::army_camp, 25000, 36000, 1000, kNone, 0},
    {11, 1, "Jeep factory", Sprite::jeep, 200000, 400000, 5000, kNone, 0},
    {11, 2, "Tank factory", Sprite::tank, 1200000, 2400000, 25000, kNone, 0},
    {11, 3, "Helicopter hangar", Sprite::hangar, 6500000, 8500000, 365000, kNone, 0},
    {11, 4, "Millitary research lab", Sprite::lab, 100000000, 100000000, 5000000, kNone, 0},
};

// Taken from the table itself, so a new row also enlarges the entry table and the search without
// another change.
constexpr std::size_t kRowCount = std::size(kRows);

// Turns a row into the form callers receive. The six empty braces leave every optional figure
// unset, and the switch then fills at most one: the Pyramid gets a water usage of 85 and nothing
// else, the Cabin none at all.
EstateEntry make_entry(const Row& row) {
  EstateEntry e{row.name, row.sprite, row.min_cost, row.max_cost, row.increment, {}, {}, {}, {}, {}, {}};
  switch (row.extra) {
    case Extra::none:
      break;
    case Extra::water_usage:
      e.water_usage = row.extra_value;
      break;
    case Extra::water_power:
      e.water_power = row.extra_value;
      break;
    case Extra::intensity:
      e.intensity = row.extra_value;
      break;
    case Extra::rent:
      e.rent = row.extra_value;
      break;
    case Extra::nuclear:
      // A 0 here is a set figure, not an empty one. Estate::apply_catalogue skips empty figures,
      // so when a Plexiglass room follows a Nanocarbon room on a site, this 0 is what clears the
      // 12 left by the earlier building.
      e.nuclear = row.extra_value;
      break;
    case Extra::ferment:
      e.ferment = row.extra_value;
      break;
  }
  return e;
}

// Built on the first call and kept until the program ends, so pointers into it stay valid and
// callers may hold them without owning anything.
const std::array<EstateEntry, kRowCount>& entries() {
  static const std::array<EstateEntry, kRowCount> table = [] {
    std::array<EstateEntry, kRowCount> out{};
    // Entry i comes from row i. find_estate_entry relies on this when it searches the rows and
    // returns the entry at the same position.
    for (std::size_t i = 0; i < kRowCount; ++i) out[i] = make_entry(kRows[i]);
    return out;
  }();
  return table;
}

// Numbers read back from save files may be anything; only exact whole numbers name a row.
bool is_whole(double v) {
  // The finite test comes first because infinity equals its own floor and would otherwise pass.
  // 3.0 passes and 2.5 does not; a negative whole number passes too, but then matches no row.
  return std::isfinite(v) && std::floor(v) == v;
}

}  // namespace

// Gives null when either number is not whole or no row has the pair, so callers must check the
// result: (6, 10) finds the Plow, while (0, 4) finds nothing, as the Woody plain ends at type 3.
const EstateEntry* find_estate_entry(double ground_type, double asset_type) {
  if (!is_whole(ground_type) || !is_whole(asset_type)) return nullptr;
  for (std::size_t i = 0; i < kRowCount; ++i) {
    // The row's integers are converted to double exactly, so plain equality is enough once both
    // arguments are known to be whole.
    if (kRows[i].ground == ground_type && kRows[i].type == asset_type) return &entries()[i];
  }
  return nullptr;
}

// Copies the name into a string of its own, and gives nothing where the lookup finds no row: (10,
// 3) gives "Resort", (10, 5) nothing.
std::optional<std::string> estate_name(double ground_type, double asset_type) {
  const EstateEntry* e = find_estate_entry(ground_type, asset_type);
  if (e == nullptr) return std::nullopt;
  return std::string(e->name);
}

// The different pictures a ground's buildings can show, in table order: ground 0 gives tent,
// big_tent, cabin and broken_house. The list is empty for a number that is not whole or a ground
// without rows.
std::vector<presentation::Sprite> estate_sprites(double ground_type) {
  std::vector<presentation::Sprite> sprites;
  if (!is_whole(ground_type)) return sprites;
  // Each sprite is looked up in the list gathered so far before it is added, so rows of one ground
  // that shared a picture would yield it once, at the place of the first.
  for (const Row& row : kRows)
    if (row.ground == ground_type && std::find(sprites.begin(), sprites.end(), row.sprite) == sprites.end())
      sprites.push_back(row.sprite);
  return sprites;
}

}  // namespace estates
