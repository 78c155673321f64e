// The ranges the asset file's reader checks, taken from the estate's table.
#include "estates/estate_fields.h"

namespace core {

constinit const std::array<ValueRange, kAssetValues> kAssetRanges = estates::kEstateFields.ranges();

}  // namespace core
