// Periodic frame tests. A whole period keeps the plain remainder test ("TIME mod 75 equal to 1"); a
// fractional one (a period shortened by a prestige factor) fires on the first whole frame of each period,
// so a shorter period really does come more often.
#pragma once

#include <cmath>

namespace runtime {

// Whether n is a whole multiple of m (the remainder test "n mod m equal to 0"), with an integer fast path
// for the whole numbers the frame counters hold.
inline bool multiple_of(double n, double m) {
  if (n >= 0 && n < 9e15 && m > 0 && m < 9e15 && n == std::floor(n) && m == std::floor(m))
    return static_cast<long long>(n) % static_cast<long long>(m) == 0;
  return std::fmod(n, m) == 0;
}

// Whether frame `time` starts a new period of `period` frames, counting periods from frame `phase`.
inline bool starts_period(double time, double period, double phase) {
  if (!(period > 0)) return false;
  if (period == std::floor(period)) return std::fabs(std::fmod(time - phase, period)) < 1e-9 && time >= phase;
  if (time < phase) return false;
  return std::floor((time - phase) / period) > std::floor((time - phase - 1) / period) || time == phase;
}

}  // namespace runtime
