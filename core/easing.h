// Displayed twins of numbers close a share of their gap each frame and snap once they round alike.
#pragma once

#include <cmath>

namespace core {

inline void ease_towards(double& show, double target, double divisor) {
  if (std::round(show) < std::round(target)) {
    show += (target - show) / divisor;
  } else if (std::round(show) == std::round(target)) {
    show = target;
  }
  if (std::round(show) > std::round(target)) {
    show -= (show - target) / divisor;
  } else if (std::round(show) == std::round(target)) {
    show = target;
  }
}

}  // namespace core
