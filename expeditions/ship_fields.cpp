// The ranges the voyage file's reader checks on its first line, taken from the ship's table.
#include "expeditions/ship_fields.h"

namespace core {

constinit const std::array<ValueRange, kVoyageValues> kVoyageRanges = expeditions::kShipFields.ranges();

}  // namespace core
