// The text layout of the 22 save files: numbers in decimal text that read back exactly. Readers refuse a
// file that ends early, holds something that is no finite number, a value outside its range, or
// (inventory) a count that is negative, not whole or above six; the caller then treats the file as damaged.
// Writers keep every value within its range, so the game never writes a file its readers refuse.
#pragma once

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

constexpr std::size_t kCoreValues = 13;
constexpr std::size_t kGroundValues = 26;
constexpr std::size_t kAssetValues = 23;
// The values the oldest file of each kind holds on its line. A field added later takes the next slot past
// the last and raises the count above; a file written before it ends early and reads with that slot absent,
// which a restore leaves at the value the record starts with, so that older saves still load whole.
constexpr std::size_t kCoreValuesOldest = 13;
constexpr std::size_t kGroundValuesOldest = 26;
constexpr std::size_t kAssetValuesOldest = 23;
static_assert(kCoreValuesOldest <= kCoreValues && kGroundValuesOldest <= kGroundValues &&
              kAssetValuesOldest <= kAssetValues);
// A value that a file older than its field does not hold.
inline constexpr double kAbsent = std::numeric_limits<double>::quiet_NaN();
inline bool absent(double v) {
  return std::isnan(v);
}

// The values a saved number may take. Whole where the game only ever writes whole numbers; the bounds are
// far beyond any real game and keep every rule that reads the value finite and quick (a prestige level is
// replayed level by level at load, a frame counter must stay exact, a sprite number becomes an int).
struct ValueRange {
  double lo, hi;
  bool whole;
  bool holds(double v) const;
  // The value in range nearest `v` (0's nearest for no number): what a writer puts in the file, so that
  // every file the game writes reads back, however far play has carried a value from one at an edge.
  double nearest(double v) const;
};

// Amounts of money and resources, prices, permits: finite, and far beyond what a game at the highest
// prestige level reaches, so that products of two of them stay finite.
constexpr ValueRange kAmount{-1e60, 1e60, false};
// Counters and timers in frames: exact in a double and far beyond any lifespan.
constexpr ValueRange kFrames{-1e15, 1e15, false};
// A countdown of whole frames that runs down by one each frame and stops at 0.
constexpr ValueRange kCountdown{0, 1e15, true};
constexpr ValueRange kFlag{0, 1, true};
// Small codes and indices (states, kinds, types): whole.
constexpr ValueRange kCode{-1e6, 1e6, true};
// A timer: frames left, or -1 when off.
constexpr ValueRange kTimer{-1, 1e15, false};
// The highest prestige level a ground file may hold.
constexpr double kMaxPrestige = 100;

using CoreValues = std::array<double, kCoreValues>;
using GroundValues = std::array<double, kGroundValues>;
using AssetValues = std::array<double, kAssetValues>;

// The range of each value, in file order. Each comes from the table of the record that keeps it (the game
// controller's, the ground's, the estate's), which defines it.
extern const std::array<ValueRange, kCoreValues> kCoreRanges;
extern const std::array<ValueRange, kGroundValues> kGroundRanges;
extern const std::array<ValueRange, kAssetValues> kAssetRanges;
// Places on an asset line read outside the estate: the sprite number, which the caller's `sprite_ok` vets,
// and the owner and resale price, which the first ground's bankruptcy check sums. The estate's table checks
// that it keeps them there.
constexpr std::size_t kAssetSprite = 4, kAssetOwner = 16, kAssetRealPrice = 11;

// One line of N values: every token a finite number, each of the first N within its range, at least `least`
// of them; the values past the last one read are absent, those past the N-th ignored.
template <std::size_t N>
std::optional<std::array<double, N>> parse_line(std::string_view text,
                                                const std::array<ValueRange, N>& ranges, std::size_t least);

// Splits off the text up to the next line break; nothing when the text has no line break left.
std::optional<std::string_view> take_line(std::string_view& text);

// "CoreFile.txt" and "{index}Ground.txt": the values on one line, separated by spaces. Readers take any
// whitespace as a separator and ignore values past the last one they need.
std::string format_core(const CoreValues& values);
std::optional<CoreValues> parse_core(std::string_view text);
std::string format_ground(const GroundValues& values);
std::optional<GroundValues> parse_ground(std::string_view text);

// "Inventory.txt": the count, then the item ids. Ids must be whole numbers from 0 to 15.
std::string format_inventory(const std::vector<double>& items);
std::optional<std::vector<double>> parse_inventory(std::string_view text);

// "{index}Asset.txt": one line of 23 values per estate, in layout order. A line with fewer values, or fewer
// lines than `estates`, or a value out of range makes the file unreadable; values past the 23rd of a line and
// lines past the last estate are ignored. `sprite_ok` vets the sprite number.
std::string format_assets(const std::vector<AssetValues>& estates);
std::optional<std::vector<AssetValues>> parse_assets(std::string_view text, std::size_t estates,
                                                     const std::function<bool(double)>& sprite_ok);

}  // namespace core
