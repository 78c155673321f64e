// Uniform draws mapped by hand from the engine's raw bits, so a seed gives the same game with any library.
#include "runtime/random.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace runtime {

void Random::randomize() {
  if (fixed_) return;
  engine_.seed(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
               static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

void Random::fix_seed(std::uint64_t seed) {
  engine_.seed(seed);
  fixed_ = true;
}

double Random::unit() {
  return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

double Random::real(double n) {
  return unit() * n;
}

double Random::whole(double lo, double hi) {
  if (lo > hi) std::swap(lo, hi);
  double a = std::ceil(lo);
  double b = std::floor(hi);
  if (a > b) return b;  // no whole number between the bounds
  return a + std::floor(unit() * (b - a + 1));
}

}  // namespace runtime
