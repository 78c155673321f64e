// Each ground type's own rules, played through on a ground set up to show them.
#include <gtest/gtest.h>

#include <cmath>

#include "estates/mineshaft.h"
#include "panel/map_panel.h"
#include "runtime/number_text.h"
#include "test_session.h"

namespace {

using testing_support::GameTest;

class RulesTest : public GameTest {
 protected:
  // Starts a game and makes ground `g` the played one, unlocked and in play.
  grounds::Ground& play(int g, std::uint64_t seed = 11) {
    launch(seed);
    run(5);
    auto& ground_ = ground(g);
    ground_.unlock = 1;
    ground_.animation = 0;
    game().g.THEME = g;
    game().world().wake_all();
    run(1);
    return ground_;
  }
  // Puts up a finished building of `type` on site `i` of the played ground, owned or not.
  estates::Estate& stand(int g, int i, double type, bool owned) {
    auto& e = estate(g, i);
    e.timer[1] = 1;
    run(1);
    for (int k = 0; k < 40 && e.animation != 0; ++k) run(1);
    e.type = type;
    // Figures of the wanted type, as a build of that type would give them.
    e.restore(e.saved_values());
    e.owner = owned ? 1 : 0;
    e.trend = 0;
    e.timer[3] = -1;
    e.timer[4] = -1;
    e.price = 1000;
    return e;
  }
  void at_time(double t) { game().g.TIME = t; }
};

TEST_F(RulesTest, DesertWithoutWaterDemolishesOwnedBuildingsButNotPumps) {
  auto& desert = play(1);
  auto& hut = stand(1, 0, 0, true);
  auto& pump = stand(1, 1, 10, true);
  auto& vacant = stand(1, 2, 0, false);
  controller().water = 19;
  run(1);
  EXPECT_EQ(hut.blend, runtime::Colour::hex(0xA89F7C));
  EXPECT_EQ(hut.real_price, 500) << "half price while water is short";
  EXPECT_DOUBLE_EQ(desert.water_use, 8 - 3) << "this frame's pump output minus the hut's use";
  controller().water = 0;
  run(1);
  EXPECT_EQ(hut.animation, -1);
  EXPECT_NE(pump.animation, -1);
  EXPECT_NE(vacant.animation, -1);
}

TEST_F(RulesTest, DesertWaterIsSettledOnDayTicks) {
  play(1);
  stand(1, 0, 0, true);  // uses 3 a day
  controller().water = 10;
  at_time(298);
  run(1);
  EXPECT_EQ(controller().water, 10) << "no change between day ticks";
  run(1);  // TIME 300
  EXPECT_EQ(controller().water, 10 - 3 + 1) << "the trickle of 1 applies below 20";
}

TEST_F(RulesTest, TropicalNightDropsUnlitBuildingsButACampfireProtectsItsNeighbours) {
  play(2);
  auto& campfire = stand(2, 5, 10, true);
  auto& near = stand(2, 6, 0, true);   // one cell away: 170 units, inside the campfire's 200
  auto& far = stand(2, 15, 0, false);  // the far corner
  at_time(440);                        // deep night
  run(3);
  ASSERT_LT(controller().time, 0.5);
  EXPECT_EQ(far.darkness, 1);
  EXPECT_EQ(far.trend, -1);
  EXPECT_EQ(near.darkness, 0);
  EXPECT_EQ(near.trend, 0);
  EXPECT_EQ(near.blend, runtime::Colour::hex(0xA6D900));
  EXPECT_EQ(campfire.blend, runtime::Colour::hex(0xFFFA53));
}

// Estates later in the frame's order still stand where the last frame's camera placed them; the light's
// reach is measured between positions of one frame, so a glide leaves lit buildings lit.
TEST_F(RulesTest, LitBuildingsStayLitWhileTheCameraGlides) {
  auto& tropical = play(2);
  stand(2, 5, 10, true);                // a campfire
  auto& near = stand(2, 6, 0, true);    // 172 units away, inside its 200
  auto& before = stand(2, 1, 0, true);  // a site updated before the campfire
  panel::MapPanel& panel = panel::map_panel_of(game());
  grounds::ground_location(tropical);
  game().g.CAMERAX = panel.cam_x_to;
  game().g.CAMERAY = panel.cam_y_to;
  at_time(440);
  run(3);
  ASSERT_LT(controller().time, 0.5);
  for (double sign : {-1.0, 1.0}) {
    panel.cam_x_to = game().g.CAMERAX + sign * 600;
    panel.cam_y_to = game().g.CAMERAY + sign * 350;
    panel.move_camera = 1;
    for (int f = 0; f < 21; ++f) {
      run(1);
      ASSERT_TRUE(near.active());
      EXPECT_EQ(near.darkness, 0) << "frame " << f;
      EXPECT_EQ(before.darkness, 0) << "frame " << f;
      EXPECT_EQ(near.trend, 0) << "frame " << f;
    }
  }
}

TEST_F(RulesTest, MountainRentIsPaidOnThePriceEvery75Frames) {
  auto& mountain = play(3);
  auto& pavilion = stand(3, 0, 0, true);
  pavilion.price = 2000;
  mountain.cash = 0;
  at_time(74);  // the next frame is TIME 75: no rent; 76 pays
  run(1);
  EXPECT_EQ(mountain.cash, 0);
  run(1);
  EXPECT_DOUBLE_EQ(mountain.cash, 200);
  mountain.rent_bonus_value = 10;
  mountain.rent_bonus_durat = 1000;
  run(75);
  EXPECT_DOUBLE_EQ(mountain.cash, 200 + 220);
  EXPECT_EQ(pavilion.trend, 0) << "an owned building never rises, a steady one stays steady";
}

TEST_F(RulesTest, IceMeltsByDayOnly) {
  auto& arctic = play(4);
  arctic.cash = 1000;
  at_time(119);  // day; the next frame is TIME 120
  run(1);
  EXPECT_DOUBLE_EQ(arctic.cash, 995);
  at_time(438);  // night; the daylight follows from the frame drawn before
  run(1);
  const double night_cash = arctic.cash;
  run(1);  // TIME 440
  EXPECT_DOUBLE_EQ(arctic.cash, night_cash);
  EXPECT_DOUBLE_EQ(night_cash, 995);
}

TEST_F(RulesTest, AProfitableSaleOnTheArcticCountsItsProfitInIce) {
  auto& arctic = play(4);
  auto& hut = stand(4, 0, 0, true);
  hut.cost = 0;
  run(1);  // the finished building stands still: it can be sold
  arctic.objective = {"Accumulate 17700 ice of profit", 100, 17700, 3, 0};
  tap_estate(hut);
  run(1);
  ASSERT_GT(hut.profit, 0);
  EXPECT_EQ(arctic.objective.text,
            "Accumulate " + runtime::plain_number(17700 - hut.profit) + " ice of profit");
}

TEST_F(RulesTest, FarmPlotGrowsDriesAndIsHarvestedAndWatered) {
  auto& farm = play(6);
  auto& plot = stand(6, 12, 10, true);
  plot.crop = 0;
  plot.crop_growh = 50;
  plot.crop_yield = 12;
  plot.crop_price = 2;
  plot.crop_food = 20;
  plot.growth = 0;
  plot.water = 250;
  run(51);
  EXPECT_EQ(plot.growth, 50);
  EXPECT_EQ(plot.water, 200);
  EXPECT_EQ(plot.blend, runtime::Colour::hex(0xD9CA00)) << "ready";
  const double cash = farm.cash;
  tap_estate(plot);
  run(1);
  EXPECT_EQ(farm.cash, cash + 24);
  EXPECT_EQ(controller().food, 20);
  EXPECT_LE(plot.growth, 1) << "the harvest restarts the growth, which goes on in the same frame";

  controller().water = 30;
  plot.water = 100;
  run(1);
  tap_estate(plot);
  run(1);
  EXPECT_EQ(controller().water, 0) << "watering moves what the shared water has, up to 50";
  EXPECT_GT(plot.water, 100);

  plot.water = 0;
  run(51);
  EXPECT_LT(plot.water, -50);
  run(2);
  EXPECT_EQ(plot.animation, -1) << "dried past -50: its lifespan ends";
}

TEST_F(RulesTest, SprinklerWatersItsOrderNeighboursIncludingTheRowWrap) {
  play(6);
  for (int i = 0; i < 25; ++i) {
    auto& e = estate(6, i);
    e.type = 10;
    e.stat = 1;
    e.owner = 0;
    e.water = 0;
  }
  stand(6, 4, 20, true);
  run(1);
  for (int i = 0; i < 25; ++i) {
    const bool reached = i == 0 || i == 3 || i == 5 || i == 8 || i == 9 || i == 10;
    if (i == 4) continue;
    EXPECT_EQ(estate(6, i).water == 250, reached) << "order " << i;
  }
}

TEST_F(RulesTest, GoldHoldAfter41FramesAndItsSalePaysGold) {
  auto& mine = play(7);
  auto& house = stand(7, 0, 0, false);
  mine.cash = 100;  // less than the price: a hold needs no cash
  const long f = session->frames_run();
  session->set_script({{f + 1, runtime::PointerAction::press, house.x, house.y - 60},
                       {f + 45, runtime::PointerAction::release, house.x, house.y - 60}});
  run(40);
  EXPECT_EQ(house.hold, 40);
  EXPECT_NE(house.owner, 2);
  run(2);
  EXPECT_EQ(house.owner, 2);
  EXPECT_EQ(mine.special, 1);
  run(5);
  house.real_price = 70;
  house.price = 70;
  mine.objective.code = 500;
  mine.objective.amount = 100;
  mine.objective.text = "Mine 100 golds";
  tap_estate(house);
  run(1);
  EXPECT_EQ(controller().gold, 2);
  EXPECT_EQ(mine.objective.amount, 100 - 14);
  EXPECT_EQ(mine.special, 0);
}

TEST_F(RulesTest, MonumentRaisesItsBonusEveryFrame) {
  auto& mine = play(7);
  stand(7, 3, 10, true);
  const double before = mine.sell_bonus_value;
  run(10);
  EXPECT_EQ(mine.sell_bonus_value - before, 2000);
}

TEST_F(RulesTest, BuyingOnTheTestSiteBlocksItsOrderNeighbours) {
  auto& site = play(8);
  auto& e = stand(8, 5, 0, false);
  site.cash = 1e9;
  e.real_price = 100;
  tap_estate(e);
  run(1);
  ASSERT_EQ(e.owner, 1);
  for (int i : {1, 4, 6, 9}) EXPECT_GT(estate(8, i).buildblock, 290) << i;
  for (int i : {0, 2, 5, 10}) EXPECT_EQ(estate(8, i).buildblock, 0) << i;
  run(300);
  EXPECT_EQ(estate(8, 1).buildblock, 0);
}

TEST_F(RulesTest, IslandRumMakersFermentEveryDay) {
  play(9);
  auto& fermenter = stand(9, 0, 0, true);
  fermenter.ferment = 105;
  at_time(299);
  run(1);
  EXPECT_EQ(controller().rum, 105);
  run(299);
  EXPECT_EQ(controller().rum, 105);
  run(1);
  EXPECT_EQ(controller().rum, 210);
}

TEST_F(RulesTest, FermenterVariesItsFermentAtEveryBuild) {
  play(9);
  auto& site = estate(9, 0);
  for (int i = 0; i < 60; ++i) {
    site.timer[1] = 1;
    run(1);
    if (site.type != 0) continue;
    const double f = site.ferment;
    EXPECT_TRUE(f == 65 || f == 70 || f == 75 || f == 105 || f == 110 || f == 115) << f;
  }
}

TEST_F(RulesTest, MineshaftChargesATenthOfTheShownCashAndYieldsOres) {
  auto& rocky = play(5);
  ASSERT_NE(rocky.mineshaft, nullptr);
  rocky.mineshaft->owner = 1;
  rocky.cash = rocky.cash_show = 40000;
  at_time(600);  // the next frame is TIME 601
  run(1);
  EXPECT_EQ(rocky.mineshaft->rent, 4000);
  EXPECT_EQ(rocky.cash, 36000);
  EXPECT_GE(controller().copper, 120);
  EXPECT_LE(controller().copper, 200);
  EXPECT_GE(controller().iron, 30);
  EXPECT_LE(controller().iron, 60);
  rocky.cash = rocky.cash_show = 2000000;
  at_time(1200);
  const double copper = controller().copper;
  run(1);
  EXPECT_EQ(rocky.cash, 1800000);
  EXPECT_EQ(controller().copper, copper) << "a rent of 100,000 or more yields nothing";
}

}  // namespace

namespace {

// The ground reads sums that its estates build during the same frame's updates (after clearing them in
// the begin update); with the estates updating after their ground these objectives would never complete.
TEST_F(RulesTest, GroundObjectiveTestsSeeThisFramesEstateSums) {
  {
    auto& desert = play(1);
    stand(1, 0, 0, true);   // uses 3
    stand(1, 1, 10, true);  // pumps 8
    desert.objective = {"Reach 5 water supply rate.", 500, 5, 4, 0};
    run(1);
    EXPECT_TRUE(desert.objective.empty()) << "water rate 5 reached";
    EXPECT_EQ(desert.objective_cool, 1800);
  }
  {
    auto& mountain = play(3);
    auto& pavilion = stand(3, 0, 0, true);
    pavilion.price = 2000;
    mountain.objective = {"Reach 200 rent rate.", 500, 200, 4, 0};
    run(1);
    EXPECT_TRUE(mountain.objective.empty()) << "2000 * 0.1 = 200 rent rate";
  }
  {
    auto& tropical = play(2);
    for (int i = 0; i < 16; ++i) estate(2, i).stat = 0;
    stand(2, 0, 11, true);  // a lamp post lights the whole grid (radius 450)
    for (int i : {1, 4, 5}) stand(2, i, 0, false);
    at_time(440);
    run(2);
    ASSERT_LT(controller().time, 0.5);
    tropical.objective = {"Light up evry building in the map.", 600, 1, 5, 0};
    run(1);
    EXPECT_TRUE(tropical.objective.empty()) << "every building lit at night";
  }
}

}  // namespace

namespace {

// A ground left in play before a relaunch is in play by its state while another ground is played. Its
// objective tests read the played ground's objective, so they must not run: each case would complete it.
TEST_F(RulesTest, AGroundInPlayButNotPlayedLeavesThePlayedObjectiveAlone) {
  struct Case {
    int idle;
    int played;
    grounds::ObjectiveRecord objective;
  };
  const Case cases[] = {
      {1, 6, {"Water crop 5 times", 500, 5, 3, 0}},  // pumps: water supply rate 8
      {3, 6, {"Water crop 5 times", 500, 5, 3, 0}},  // an owned pavilion: rent rate 200
      {2, 9, {"Travel 100 miles", 600, 100, 3, 0}},  // by day nothing is dark
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.idle);
    auto& played = play(c.played);
    auto& idle = ground(c.idle);
    idle.unlock = 1;
    idle.animation = 0;
    if (c.idle == 1) stand(1, 0, 10, true);
    if (c.idle == 3) stand(3, 0, 0, true).price = 2000;
    at_time(60);  // day
    const double permits = game().g.PERMIT;
    played.objective = c.objective;
    run(2);
    ASSERT_TRUE(idle.active());
    EXPECT_EQ(played.objective.text, c.objective.text);
    EXPECT_EQ(played.objective.amount, c.objective.amount);
    EXPECT_EQ(game().g.PERMIT, permits);
  }
}

}  // namespace
