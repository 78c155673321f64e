// Periodic frame tests. A whole period keeps the plain remainder test ("TIME mod 75 equal to 1"); a
// fractional one (a period shortened by a prestige factor) fires on the first whole frame of each period,
// so a shorter period really does come more often.
#pragma once

#include <cmath>

namespace runtime {

// Whether frame `time` starts a new period of `period` frames, counting periods from frame `phase`.
inline bool starts_period(double time, double period, double phase) {
  if (!(period > 0)) return false;
  if (period == std::floor(period)) return std::fabs(std::fmod(time - phase, period)) < 1e-9 && time >= phase;
  if (time < phase) return false;
  return std::floor((time - phase) / period) > std::floor((time - phase - 1) / period) || time == phase;
}

}  // namespace runtime
