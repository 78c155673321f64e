// Per-type set-up and rules of the ground itself.
#include "grounds/ground_rules.h"

#include "grounds/ground.h"

namespace grounds {

void set_up_type(Ground& ground) {
  if (ground.index == 1) ground.water_use = 0;
  if (ground.index == 7) ground.special = 0;
}

void begin_type_update(Ground& ground) {
  if (ground.index == 1) ground.water_use = 0;
}

void apply_type_rules(Ground&) {}

}  // namespace grounds
