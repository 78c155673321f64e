// The multiplier table of prestige levels, applied row by row in a fixed order.
#include "grounds/prestige.h"

#include <cmath>

#include "grounds/ground.h"

namespace grounds {

namespace {

enum class When { above, equal };
enum class Op { multiply, add, set };

struct Row {
  double PrestigeFactors::*field;
  int type;  // -1: every ground type
  When when;
  double level;
  Op op;
  double value;
};

using F = PrestigeFactors;
// In the order the effects are applied.
constexpr Row kRows[] = {
    {&F::prestige_start, -1, When::above, 0, Op::multiply, 1.2},
    {&F::prestige_start, -1, When::above, 5, Op::multiply, 1.45},
    {&F::prestige_cheap, -1, When::above, 2, Op::multiply, 0.95},
    {&F::prestige_speed, -1, When::above, 5, Op::multiply, 0.95},
    {&F::prestige_effect, -1, When::above, 8, Op::add, 0.5},
    {&F::prestige_effect, -1, When::above, 12, Op::add, 1},
    {&F::prestige_protect, -1, When::equal, 12, Op::set, 1},
    {&F::prestige_water, 1, When::above, 3, Op::multiply, 0.9},
    {&F::prestige_pump, 1, When::above, 3, Op::multiply, 1.05},
    {&F::prestige_waterre, 1, When::above, 6, Op::add, 3},
    {&F::prestige_light, 2, When::above, 4, Op::multiply, 1.2},
    {&F::prestige_rent, 3, When::above, 3, Op::multiply, 1.05},
    {&F::prestige_rentrate, 3, When::above, 7, Op::multiply, 1.1},
    {&F::prestige_rapidrent, 3, When::equal, 10, Op::set, 1},
    {&F::prestige_icemelt, 4, When::above, 2, Op::multiply, 0.95},
    {&F::prestige_life, 4, When::above, 7, Op::multiply, 1.15},
    {&F::prestige_permamelt, 4, When::equal, 11, Op::set, 1},
    {&F::prestige_minerent, 5, When::above, 5, Op::multiply, 0.9},
    {&F::prestige_minerate, 5, When::above, 7, Op::multiply, 1.1},
    {&F::prestige_crop_p, 6, When::above, 3, Op::multiply, 1.1},
    {&F::prestige_crop_w, 6, When::above, 8, Op::multiply, 1.1},
    {&F::prestige_water_e, 6, When::above, 10, Op::multiply, 1.2},
    {&F::prestige_crop_y, 6, When::above, 16, Op::multiply, 1.2},
    {&F::prestige_special, 7, When::above, 4, Op::multiply, 1.1},
    {&F::prestige_double_special, 7, When::equal, 10, Op::set, 1},
    {&F::prestige_nuclear, 8, When::above, 6, Op::multiply, 1.05},
    {&F::prestige_rum_eff, 9, When::above, 3, Op::multiply, 0.9},
    {&F::prestige_exp_gold, 9, When::above, 6, Op::multiply, 1.05},
    {&F::prestige_exp_rum, 9, When::above, 9, Op::multiply, 1.1},
    {&F::prestige_trade, 9, When::above, 12, Op::multiply, 0.9},
    {&F::prestige_exp_insu, 9, When::equal, 15, Op::set, 0},
};

}  // namespace

double prestige_obj_step(double level) {
  return 1 + std::floor(2 * std::log10(level));
}

void prestige_up(Ground& ground, double level) {
  if (level > 0) ground.prestige_obj += prestige_obj_step(level);
  PrestigeFactors& factors = ground;
  for (const Row& row : kRows) {
    if (row.type >= 0 && row.type != ground.index) continue;
    bool holds = row.when == When::above ? level > row.level : level == row.level;
    if (!holds) continue;
    double& f = factors.*row.field;
    switch (row.op) {
      case Op::multiply:
        f *= row.value;
        break;
      case Op::add:
        f += row.value;
        break;
      case Op::set:
        f = row.value;
        break;
    }
  }
}

}  // namespace grounds
