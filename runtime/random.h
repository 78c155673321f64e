// The one random generator of a game run. A fixed seed replays the same game; play seeds it from the clock.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <random>

namespace runtime {

class Random {
 public:
  explicit Random(std::uint64_t seed = 0) : engine_(seed) {}

  // Seeds from the clock unless the run was started with a fixed seed, which then holds for good.
  void randomize();
  void fix_seed(std::uint64_t seed);
  bool seed_is_fixed() const { return fixed_; }

  // A real from 0 up to (not including) n.
  double real(double n);
  // A whole number from lo to hi inclusive (either order); fractional bounds are cut inwards.
  double whole(double lo, double hi);
  // One of the given values, each equally likely.
  template <class T>
  T choose(std::initializer_list<T> values) {
    auto i = static_cast<std::size_t>(whole(0, static_cast<double>(values.size() - 1)));
    return values.begin()[i];
  }

 private:
  double unit();  // [0, 1) with 53 bits

  std::mt19937_64 engine_;
  bool fixed_ = false;
};

}  // namespace runtime
