// The four timed percent bonuses a ground carries, which its items grant (expeditions/items.h).
#pragma once

namespace grounds {

// The four percent bonuses of a ground with their durations in frames.
struct BonusPairs {
  double sell_bonus_value = 0;
  double sell_bonus_durat = 0;
  double rise_bonus_value = 0;
  double rise_bonus_durat = 0;
  double drop_bonus_value = 0;
  double drop_bonus_durat = 0;
  double rent_bonus_value = 0;
  double rent_bonus_durat = 0;
};

}  // namespace grounds
