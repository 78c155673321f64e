// The ranges the core file's reader checks, taken from the game controller's table.
#include "play/core_file_fields.h"

namespace core {

constinit const std::array<ValueRange, kCoreValues> kCoreRanges = play::kCoreFileFields.ranges();

}  // namespace core
