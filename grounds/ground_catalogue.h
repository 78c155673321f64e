// Lookups about ground types: names, level bands, and the values a freshly built ground starts with.
#pragma once

#include <optional>
#include <string>

namespace grounds {

constexpr int kGroundTypes = 13;  // 0..12; the world map uses 0..9 (core::kMapGrounds of them)

// The ground types. A ground's map index is its type, so these also name the map's grounds; whole
// numbers, so they compare exactly with the real-valued `index` and `THEME` and serve as case labels.
constexpr int kWoodyPlain = 0;  // also the first ground, where play starts and a bankruptcy resets the game
constexpr int kDryDesert = 1;
constexpr int kTropical = 2;
constexpr int kMountain = 3;
constexpr int kArctic = 4;
constexpr int kRockyMountain = 5;
constexpr int kFarmland = 6;
constexpr int kGoldMine = 7;
constexpr int kTestSite = 8;
constexpr int kIsland = 9;
constexpr int kRiverSide = 10;
constexpr int kWarfield = 11;
constexpr int kCity = 12;

// "Woody plain" ... "City" for types 0..12; nothing otherwise.
std::optional<std::string> ground_type_name(double type);

// The level of `cash` in the bands of ground type `type` (1..4 on the Woody plain, 1..6 on the Arctic,
// 1..5 elsewhere); nothing for types without bands (10..12 and out of range). Every bound is strict.
std::optional<int> level_for_cash(double type, double cash);

struct GroundStart {
  double cash;
  double bankrupt;
  double prestige_require;
};
// What `build` gives a ground of map types 0..9; nothing for other types.
std::optional<GroundStart> ground_start_values(double type);

}  // namespace grounds
