// Lookups about ground types: names, level bands, and the values a freshly built ground starts with.
#pragma once

#include <optional>
#include <string>

namespace grounds {

constexpr int kGroundTypes = 13;  // 0..12; the world map uses 0..9 (core::kMapGrounds of them)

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
