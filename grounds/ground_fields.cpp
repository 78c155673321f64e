// The ranges the ground file's reader checks, taken from the ground's table.
#include "grounds/ground_fields.h"

namespace core {

constinit const std::array<ValueRange, kGroundValues> kGroundRanges = grounds::kGroundFields.ranges();

}  // namespace core
