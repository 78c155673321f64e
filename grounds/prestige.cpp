// Prestige levels: the multiplier table applied row by row in a fixed order, the texts of what a level
// gives, and taking a level with the restart that follows.
#include "grounds/prestige.h"

#include <array>
#include <cmath>

#include "core/room_links.h"
#include "grounds/ground.h"
#include "grounds/ground_catalogue.h"

namespace grounds {

namespace {

// `above` is strict and holds again at each later level, so its effect builds up; `equal` fires at
// a single level, which suits the one-time switches set to 1 or 0.
enum class When { above, equal };
enum class Op { multiply, add, set };

// One effect on one multiplier. A row applies when both the ground type and the level test hold,
// and several rows may act on the same field at one level.
struct Row {
  // A pointer to member, so that one loop can reach whichever factor the row names.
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

// Rows are found by ground type used as the index, so their order is fixed and a new ground type
// needs its row at the matching place.
struct Restart {
  double cash, bankrupt;
};
// The start cash (before prestige_start) and bankruptcy line after a restart, by ground type. The Woody
// plain restarts with no line at all; a relaunch gives it the built one again.
constexpr std::array<Restart, 10> kRestart = {{{300, 0},
                                               {1000, 250},
                                               {1200, 350},
                                               {4000, 1150},
                                               {2000, 250},
                                               {40000, 25000},
                                               {20000, 6000},
                                               {300, 60},
                                               {100000, 25000},
                                               {5000, 2500}}};

// A line of the shown list, the list growing to hold it.
void put(std::vector<std::string>& lines, std::size_t at, std::string text) {
  // Growing fills slots that were skipped with empty strings, and writing to a slot in use
  // replaces its text. prestige_data relies on the second to let a later line take over an earlier
  // one.
  if (lines.size() <= at) lines.resize(at + 1);
  lines[at] = std::move(text);
}

}  // namespace

// Needs a level above 0, since the logarithm of 0 is minus infinity; both callers test for that.
// Levels 1 to 3 give 1, level 4 gives 1 + floor(1.204) = 2 and level 10 gives 3.
double prestige_obj_step(double level) {
  return 1 + std::floor(2 * std::log10(level));
}

// Changes the factors in place on top of what earlier levels left, so each level must be applied
// exactly once; a repeat would compound it. prestige_cheap, for instance, takes 0.95 at level 3
// and another 0.95 at level 4, 0.9025 in all.
void prestige_up(Ground& ground, double level) {
  if (level > 0) ground.prestige_obj += prestige_obj_step(level);
  // The ground is itself a PrestigeFactors, so writes through this reference change the ground and
  // not a copy.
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

// Builds the general lines first, then those of the ground type. The level tests repeat those of
// kRows by hand, so a change to a row there needs the same change here. Level 0 meets none of them
// and gives an empty list.
std::vector<std::string> prestige_data(double level, int type) {
  const double L = level;
  std::vector<std::string> lines;
  if (L > 0) {
    put(lines, 0, "Restart this level with +20% starting money");
    put(lines, 1,
        "Every objective give " + std::to_string(static_cast<long long>(prestige_obj_step(L))) +
            " more permits.");
  }
  if (L > 2) put(lines, 2, "Every estate are 5% cheaper.");
  if (L > 5) {
    put(lines, 0, "Restart this level with +45% starting money");
    put(lines, 3, "Estate price refresh faster by 5%");
  }
  if (L > 8) put(lines, 4, "Effect from item last 0.5 days longer.");
  if (L > 12) put(lines, 4, "Effect from item last 1 days longer.");
  if (L == 12) put(lines, 5, "Owned estate cannot be destroy even price reach zero.");
  // The type's lines start after the general ones, whose number depends on the level: s is 2 at
  // level 1, 3 at level 3 and 6 at level 12. The cases below count from s so as not to overwrite
  // them.
  const std::size_t s = lines.size();
  switch (type) {
    case kDryDesert:
      if (L > 3) {
        put(lines, s, "Water usage decrease by 10%");
        put(lines, s + 1, "Water pump effienciety increase by 5%");
      }
      if (L > 6) put(lines, s + 2, "Water autoregen +3/day");
      break;
    case kTropical:
      if (L > 4) put(lines, s, "Increase light intensity by 20%");
      break;
    case kMountain:
      if (L > 3) put(lines, s, "Increase rent rate by 5%");
      if (L > 7) put(lines, s + 1, "Collect rent 10% more often");
      // Uses the same slot as the line before, so at level 10 this text takes its place.
      if (L == 10) put(lines, s + 1, "Collect 75% rent twice as fast.");
      break;
    case kArctic:
      if (L > 2) put(lines, s, "Lower melting rate by 5%");
      if (L > 7) put(lines, s + 1, "Estate's lifesapn incease by 10%");
      // Takes slot s, replacing the melting rate line at level 11 only; level 12 shows that line
      // again.
      if (L == 11) put(lines, s, "Ice melt at 20% all the time.");
      break;
    case kRockyMountain:
      if (L > 5) put(lines, s, "Mineshaft rent decrease by 10%");
      if (L > 7) put(lines, s + 1, "Mining rate increased");
      break;
    case kFarmland:
      if (L > 3) put(lines, s, "Crop price increased by 10%");
      if (L > 8) put(lines, s + 1, "Plow can hold 10% more water.");
      if (L > 10) put(lines, s + 2, "Watering efficiency increased by 20%");
      if (L > 16) put(lines, s, "Crop yield increased by 20%");
      break;
    case kGoldMine:
      if (L > 4) put(lines, s, "Special estate give 10% more gold.");
      if (L == 10) put(lines, s + 1, "You can own two special estate at the same time.");
      break;
    case kTestSite:
      if (L > 6) put(lines, s, "Nuclear building give 5% more nuclear power.");
      break;
    case kIsland:
      if (L > 3) put(lines, s, "Expedition use 10% less rum.");
      if (L > 6) put(lines, s + 1, "Ship can carry 5% more gold when depart.");
      if (L > 9) put(lines, s + 2, "Ship can carry 10% more rum when depart.");
      if (L > 12) put(lines, s + 3, "Trading cost 6% less.");
      if (L == 15) put(lines, s + 4, "Rum and gold that lost in epedition will be returned.");
      break;
    default:
      break;
  }
  return lines;
}

// A negative type turns into a huge index in the cast, so the one comparison catches both ends and
// gives 0.
double restart_bankrupt(int type) {
  const auto t = static_cast<std::size_t>(type);
  return t < kRestart.size() ? kRestart[t].bankrupt : 0;
}

void prestige_restart(Ground& ground) {
  const auto type = static_cast<std::size_t>(ground.index);
  // A type outside the table leaves the ground wholly untouched, its estates included.
  if (type >= kRestart.size()) return;
  // Reads prestige_start as it stands now, so a new level's effects must be applied before the
  // restart. With a factor of 1.2, type 1 restarts with 1000 * 1.2 = 1200.
  ground.cash = kRestart[type].cash * ground.prestige_start;
  ground.bankrupt = kRestart[type].bankrupt;
  // Set together with cash so that the two agree from the first frame after the restart.
  ground.cash_show = ground.cash;
  ground.game().links->clear_estates_for_restart(ground);
  ground.special = 0;
}

// The order matters: the level is raised first so that prestige_up gets the new one, and the
// restart comes after it to use the raised start factor. Cash equal to the price is enough.
bool take_prestige(Ground& ground) {
  if (ground.cash < ground.prestige_require) return false;
  ground.prestige += 1;
  // Must come before the price is raised, or the player would be charged the next level's price.
  // For types in kRestart the restart then overwrites what is left, so no surplus carries over.
  ground.cash -= ground.prestige_require;
  ground.prestige_require *= 1.2;
  prestige_up(ground, ground.prestige);
  prestige_restart(ground);
  // Comes last, when the level, price, factors and cash all hold their new values.
  ground.game().progress_made();
  return true;
}

}  // namespace grounds
