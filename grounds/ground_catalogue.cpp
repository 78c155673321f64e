// Ground type names, cash bands of the ground levels, and the starting figures of each map ground.
#include "grounds/ground_catalogue.h"

#include <cmath>
#include <cstddef>

#include "core/game.h"

namespace grounds {

namespace {

using core::kMapGrounds;

constexpr const char* kNames[kGroundTypes] = {
    "Woody plain", "Dry desert", "Tropical", "Mountain",   "Arctic",   "Rocky mountain", "Farmland",
    "Gold mine",   "Test site",  "Island",   "River side", "Warfield", "City",
};

// Strict upper bounds of levels 1, 2, ...; cash at or above the last bound is the level after it.
struct Bands {
  int count;
  double upper[5];
};

constexpr Bands kBands[kMapGrounds] = {
    {3, {6000, 30000, 200000}},
    {4, {7400, 45000, 300000, 750000}},
    {4, {7200, 50000, 1000000, 3000000}},
    {4, {25000, 200000, 2000000, 35000000}},
    {5, {8000, 40000, 600000, 1500000, 8500000}},
    {4, {100000, 13000000, 1300000000, 5000000000}},
    {4, {1000, 25000, 100000, 250000}},
    {4, {6000, 66000, 300000, 48000000}},
    {4, {1000000, 10000000, 130000000, 2000000000}},
    {4, {4000, 80000, 1700000, 250000000}},
};

// Cash, bankruptcy line, cash of the first prestige.
constexpr GroundStart kStarts[kMapGrounds] = {
    {300, 60, 1000000},           // Woody plain
    {1000, 250, 15000000},        // Dry desert
    {1200, 350, 12000000},        // Tropical
    {4000, 1150, 200000000},      // Mountain
    {2000, 250, 50000000},        // Arctic
    {40000, 25000, 2500000000},   // Rocky mountain
    {20000, 6000, 1000000},       // Farmland
    {300, 60, 200000000},         // Gold mine
    {100000, 25000, 3000000000},  // Test site
    {5000, 2500, 1000000000},     // Island
};

// The index of a whole type below `limit`, or -1.
int type_index(double type, int limit) {
  if (!std::isfinite(type) || std::floor(type) != type || type < 0 || type >= limit) return -1;
  return static_cast<int>(type);
}

}  // namespace

std::optional<std::string> ground_type_name(double type) {
  int i = type_index(type, kGroundTypes);
  if (i < 0) return std::nullopt;
  return std::string(kNames[i]);
}

std::optional<int> level_for_cash(double type, double cash) {
  int i = type_index(type, kMapGrounds);
  if (i < 0) return std::nullopt;
  const Bands& b = kBands[i];
  for (int level = 0; level < b.count; ++level) {
    if (cash < b.upper[level]) return level + 1;
  }
  return b.count + 1;
}

std::optional<GroundStart> ground_start_values(double type) {
  int i = type_index(type, kMapGrounds);
  if (i < 0) return std::nullopt;
  return kStarts[i];
}

}  // namespace grounds
