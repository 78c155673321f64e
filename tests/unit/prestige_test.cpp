// Prestige: the permits a level adds, the effect texts of a level, taking a level and the restart.
#include "grounds/prestige.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/save_format.h"
#include "test_session.h"

namespace {

using grounds::prestige_data;

TEST(PrestigeLevels, ObjectivePermitsGrowWithTheLogOfTheLevel) {
  struct Case {
    double level, permits;
  };
  // The pairs stand on both sides of each step, and the steps fall at half powers of ten: about
  // 3.16, 10 and 31.6. Level 3 is still below the first and gives 1, level 4 is past it and gives
  // 2, while level 10 stands exactly on the second and already gives 3.
  for (Case c : {Case{1, 1}, Case{3, 1}, Case{4, 2}, Case{9, 2}, Case{10, 3}, Case{31, 3}, Case{32, 4}}) {
    EXPECT_EQ(grounds::prestige_obj_step(c.level), c.permits) << "level " << c.level;
    // The permit text is the second entry, after the starting money, and has to name the same
    // count as the rule above.
    EXPECT_EQ(prestige_data(c.level, 0).at(1),
              "Every objective give " + std::to_string(static_cast<int>(c.permits)) + " more permits.");
  }
}

TEST(PrestigeLevels, EffectTextsOfALevel) {
  struct Case {
    double level;
    int type;
    std::vector<std::string> lines;
  };
  // These are compared character for character with what the game builds, so a change of wording
  // there has to be made here too.
  const std::string plus20 = "Restart this level with +20% starting money",
                    plus45 = "Restart this level with +45% starting money",
                    cheaper = "Every estate are 5% cheaper.", faster = "Estate price refresh faster by 5%",
                    item05 = "Effect from item last 0.5 days longer.",
                    item1 = "Effect from item last 1 days longer.";
  auto permits = [](int n) { return "Every objective give " + std::to_string(n) + " more permits."; };
  // The common lines grow with the level: two at levels 1 and 2, the cheaper estates from level 3,
  // and the faster refresh and item lines in the cases from level 10 up. Level 0 has no lines, and
  // level 2 on type 5 shows that a low level may add nothing for its type.
  const Case cases[] = {
      {0, 0, {}},
      {2, 5, {plus20, permits(1)}},
      {3, 0, {plus20, permits(1), cheaper}},
      {12,
       0,
       {plus45, permits(3), cheaper, faster, item05,
        "Owned estate cannot be destroy even price reach zero."}},
      {13, 0, {plus45, permits(3), cheaper, faster, item1}},
      // The ground type's lines follow the common ones, wherever those end.
      {4,
       1,
       {plus20, permits(2), cheaper, "Water usage decrease by 10%", "Water pump effienciety increase by 5%"}},
      {10,
       3,
       {plus45, permits(3), cheaper, faster, item05, "Increase rent rate by 5%",
        "Collect 75% rent twice as fast."}},
      {11,
       4,
       {plus45, permits(3), cheaper, faster, item05, "Ice melt at 20% all the time.",
        "Estate's lifesapn incease by 10%"}},
      {17,
       6,
       {plus45, permits(3), cheaper, faster, item1, "Crop yield increased by 20%",
        "Plow can hold 10% more water.", "Watering efficiency increased by 20%"}},
      {10,
       7,
       {plus45, permits(3), cheaper, faster, item05, "Special estate give 10% more gold.",
        "You can own two special estate at the same time."}},
      {15,
       9,
       {plus45, permits(3), cheaper, faster, item1, "Expedition use 10% less rum.",
        "Ship can carry 5% more gold when depart.", "Ship can carry 10% more rum when depart.",
        "Trading cost 6% less.", "Rum and gold that lost in epedition will be returned."}},
      // Built afresh: asked after a long list, a short one stays short.
      {1, 9, {plus20, permits(1)}},
  };
  // Comparing whole vectors checks the order and the number of lines as well as their words.
  for (const Case& c : cases)
    EXPECT_EQ(prestige_data(c.level, c.type), c.lines) << "level " << c.level << " type " << c.type;
}

class PrestigeTest : public testing_support::GameTest {
 protected:
  // Gives ground 0 of a fresh launch after ten frames. A test that launches again should ask for
  // the ground anew, not keep this reference.
  grounds::Ground& start() {
    launch();
    run(10);
    return ground(0);
  }
};

TEST_F(PrestigeTest, TakingALevelPaysRaisesThePriceAndRestartsTheGround) {
  grounds::Ground& g = start();
  ASSERT_EQ(g.prestige_require, 1000000);
  // One short of the price, the nearest amount that must still be refused.
  g.cash = g.prestige_require - 1;
  EXPECT_FALSE(grounds::take_prestige(g));
  EXPECT_EQ(g.prestige, 0);
  EXPECT_EQ(g.cash, 999999) << "a refused prestige changes nothing";

  // Buildings standing, some of them owned.
  run(1200);
  // Gives the restart owners to clear; otherwise the check for owner 0 below could pass without
  // proving anything.
  for (int i = 0; i < 3; ++i) estate(0, i).owner = 1;
  const grounds::ObjectiveRecord objective = g.objective;
  const double permits = game().g.PERMIT;
  for (int level = 1; level <= 3; ++level) {
    // Refilled each round, since a taken level leaves only the restart cash and raises the price.
    // Cash equal to the price is enough.
    g.cash = g.prestige_require;
    ASSERT_TRUE(grounds::take_prestige(g)) << "level " << level;
  }
  EXPECT_EQ(g.prestige, 3);
  // Each level multiplies the price by 1.2: 1000000 becomes 1200000, 1440000, then 1728000.
  EXPECT_NEAR(g.prestige_require, 1728000, 1e-6);
  EXPECT_DOUBLE_EQ(g.prestige_start, 1.2 * 1.2 * 1.2);
  EXPECT_DOUBLE_EQ(g.prestige_cheap, 0.95);
  EXPECT_EQ(g.prestige_obj, 3);
  // The base of 300 times the start factor 1.728 gives 518.4; nothing of the cash held before is
  // carried over.
  EXPECT_DOUBLE_EQ(g.cash, 300 * 1.2 * 1.2 * 1.2);
  EXPECT_EQ(g.cash_show, g.cash) << "no easing into the restart cash";
  EXPECT_EQ(g.bankrupt, 0) << "the Woody plain restarts with no bankruptcy line";
  for (const estates::Estate* e : g.asseti) {
    EXPECT_EQ(e->stat, 0);
    EXPECT_EQ(e->owner, 0);
    // Each site waits its own multiple of ten frames, from 100 to 1000, before it builds.
    EXPECT_GE(e->timer[1], 100);
    EXPECT_LE(e->timer[1], 1000);
    EXPECT_EQ(std::fmod(e->timer[1], 10), 0);
    EXPECT_EQ(e->timer[4], -1) << "an empty site has no lifespan to end";
  }
  EXPECT_EQ(g.objective.text, objective.text) << "the objective stays";
  EXPECT_EQ(game().g.PERMIT, permits);

  // Every site builds again within 1000 frames.
  std::vector<bool> rebuilt(g.asseti.size(), false);
  // One frame more than the longest wait. A site seen standing once stays marked, whatever becomes
  // of it later in the loop.
  for (int frame = 0; frame < 1001; ++frame) {
    run(1);
    for (std::size_t i = 0; i < rebuilt.size(); ++i) rebuilt[i] = rebuilt[i] || g.asseti[i]->stat == 1;
  }
  EXPECT_EQ(std::count(rebuilt.begin(), rebuilt.end(), true), static_cast<long>(rebuilt.size()));

  // The level is saved; the price is not, and starts again from the base at the next launch.
  g.save_scene();
  launch();
  run(10);
  EXPECT_EQ(ground(0).prestige, 3);
  EXPECT_EQ(ground(0).prestige_require, 1000000);
  EXPECT_EQ(ground(0).bankrupt, 60);
}

// The highest level a save may hold keeps every multiplier a finite, non-zero number on every ground type,
// and the start cash of a restart far inside the range of a saved amount.
TEST_F(PrestigeTest, TheHighestSavedLevelKeepsEveryMultiplierFinite) {
  launch();
  run(10);
  for (int i = 0; i < core::kMapGrounds; ++i) {
    grounds::Ground& g = ground(i);
    // Assigns only the base part, so the factors return to their defaults while the rest of the
    // ground is left alone.
    static_cast<grounds::PrestigeFactors&>(g) = grounds::PrestigeFactors{};
    // Applies the levels' effects directly, in order from 1, without paying for them; the factors
    // build up from one level to the next.
    for (double level = 1; level <= core::kMaxPrestige; ++level) grounds::prestige_up(g, level);
    const grounds::PrestigeFactors& f = g;
    for (double v : {f.prestige_start,   f.prestige_cheap,   f.prestige_speed,    f.prestige_water,
                     f.prestige_pump,    f.prestige_light,   f.prestige_rent,     f.prestige_rentrate,
                     f.prestige_icemelt, f.prestige_life,    f.prestige_minerent, f.prestige_minerate,
                     f.prestige_crop_p,  f.prestige_crop_w,  f.prestige_water_e,  f.prestige_crop_y,
                     f.prestige_special, f.prestige_nuclear, f.prestige_rum_eff,  f.prestige_exp_gold,
                     f.prestige_exp_rum, f.prestige_trade})
      EXPECT_TRUE(std::isfinite(v) && v > 1e-10 && v < 1e30) << "ground " << i << ": " << v;
    // Has to follow the loop, because the restart cash is worked out from the start factor reached
    // there.
    grounds::prestige_restart(g);
    EXPECT_LT(g.cash, 1e40) << "ground " << i;
  }
}

TEST_F(PrestigeTest, SixLevelsOnTheWoodyPlainRestartWithTheirStartingCash) {
  grounds::Ground& g = start();
  for (int level = 1; level <= 6; ++level) {
    g.cash = g.prestige_require;
    ASSERT_TRUE(grounds::take_prestige(g));
  }
  // Six factors of 1.2 make 2.985984, and a further 1.45 that has joined by level six makes
  // 4.3296768. Times the base of 300, that is the 1298.90304 below.
  EXPECT_NEAR(g.prestige_start, 4.3296768, 1e-12);
  EXPECT_NEAR(g.cash, 1298.90304, 1e-9);
}

TEST_F(PrestigeTest, RestartValuesFollowTheGroundType) {
  launch();
  run(10);
  grounds::Ground& mine = ground(5);
  mine.cash = mine.prestige_require;
  ASSERT_TRUE(grounds::take_prestige(mine));
  // This ground restarts from a base of 40000, so one level gives 48000, and it keeps a bankruptcy
  // line where ground 0 restarts with none.
  EXPECT_DOUBLE_EQ(mine.cash, 40000 * 1.2);
  EXPECT_EQ(mine.bankrupt, 25000);
}

}  // namespace
