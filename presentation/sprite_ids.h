// The game's sprites by number. The numbers are written into the estate save files, so they never change:
// new sprites are appended, none is renumbered or reused.
#pragma once

#include <cmath>

namespace presentation {

enum class Sprite : int {
  none = -1,
  // Estate buildings: every one holds the construction sequence (frame 0 the start, 18 finished).
  tent = 0,
  big_tent = 1,
  cabin = 2,
  broken_house = 3,
  sand_hut = 4,
  sand_house = 5,
  sand_tower = 6,
  sand_castle = 7,
  pyramid = 8,
  water_pump = 9,
  wooden_hut = 10,
  tree_house = 11,
  modern_house = 12,
  big_house = 13,
  mayan_pyramid = 14,
  campfire = 15,
  lamp_post = 16,
  pavilion = 17,
  mansion = 18,
  igloo_complex = 19,
  saint_castle = 20,
  igloo = 21,
  igloo_large = 22,
  igloo_complex_tall = 23,
  igloo_complex_large = 24,
  cucumber = 25,
  wave_house = 26,
  silo = 27,
  silo_large = 28,
  plow = 29,
  plow_stick = 30,
  springer = 31,
  two_stories = 32,
  gold_factory = 33,
  mo_money = 34,
  mo_trade = 35,
  mo_miner = 36,
  mo_permit = 37,
  plexiglass = 38,
  bunk_under = 39,
  test_house = 40,
  nano = 41,
  bunk_nuclear = 42,
  fermenter = 43,
  rum_tanks = 44,
  safe_vault = 45,
  skull_island = 46,
  army_camp = 47,
  jeep = 48,
  tank = 49,
  hangar = 50,
  lab = 51,
  last_estate = lab,
  // Everything else.
  ground = 100,
  map = 101,
  road_all = 102,
  ground_lock = 103,
  map_lock = 104,
  bird = 105,
  theme_icon = 106,
  water_clock = 107,
  bonus = 108,
  prestige = 109,
  inven_icon = 110,
  corner = 111,
  light = 112,
  light_gradient = 113,
  item = 114,
  crops = 115,
  crops_BW = 116,
  mineshaft = 117,
  ship_hull = 118,
  ship = 119,
  glyphs = 120,
  digits = 121,
};

constexpr bool is_estate_sprite(int n) {
  return n >= 0 && n <= static_cast<int>(Sprite::last_estate);
}

// A sprite number as an estate's save line holds it: an estate sprite, or -1 for none. Checked as a double
// before any conversion, so that no value of a damaged file is cast out of the int range.
inline bool is_saved_estate_sprite(double n) {
  return n == std::floor(n) && n >= -1 && n <= static_cast<double>(Sprite::last_estate) &&
         (n == -1 || is_estate_sprite(static_cast<int>(n)));
}

// Frames of every estate sprite: 0 to 18 build the house, the rest show it finished.
constexpr int kEstateFrames = 30;
constexpr int kEstateFinishedFrame = 18;

}  // namespace presentation
