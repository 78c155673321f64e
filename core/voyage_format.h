// The text layout of "Voyage.txt", the Island ship's state kept with the game-wide saves so that a voyage
// under way survives the game closing. Three lines: the ship's fixed values, its cargo list (the count,
// then the item ids), and the voyage log as plain text. A folder from before this file simply lacks it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/save_format.h"

namespace core {

constexpr const char* kVoyageFile = "Voyage.txt";

constexpr std::size_t kVoyageValues = 20;
// What the oldest voyage file holds on its first line (see kGroundValuesOldest).
constexpr std::size_t kVoyageValuesOldest = 20;
static_assert(kVoyageValuesOldest <= kVoyageValues);
// The longest voyage log the file keeps: a real voyage writes a small part of it. A longer log is written
// from a line break near its end, so the file stays readable.
constexpr std::size_t kMaxVoyageLog = 65536;
// More cargo than any voyage brings home; the count is refused above it.
constexpr std::size_t kMaxVoyageCargo = 100000;

struct VoyageRecord {
  std::array<double, kVoyageValues> values{};  // the ship's fixed values, in file order
  std::vector<double> cargo;                   // whole ids 0 (the placeholder) to 15
  std::string log;                             // printable ASCII only
};

// The range of each fixed value, in file order; the ship's table defines them.
extern const std::array<ValueRange, kVoyageValues> kVoyageRanges;

std::string format_voyage(const VoyageRecord& voyage);
// Refuses a text that ends early, holds something that is no finite number, a value outside its range, or
// a log with a character the game never writes; values past the last one a line needs are ignored.
std::optional<VoyageRecord> parse_voyage(std::string_view text);

}  // namespace core
