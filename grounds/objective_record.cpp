// Reading the kind and target out of an objective code.
#include "grounds/objective_record.h"

#include <cmath>

namespace grounds {

double ObjectiveRecord::kind() const {
  return std::round(code / 100);
}
double ObjectiveRecord::target() const {
  return std::fmod(code, 100);
}

}  // namespace grounds
