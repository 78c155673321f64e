// The estate market: build and first price step, price refresh, buying, selling, demolition and type choice.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>
#include <string>

#include "estates/estate_layout.h"
#include "grounds/prestige.h"
#include "panel/map_panel.h"
#include "test_session.h"

namespace {

using testing_support::GameTest;

// Drives a launched game frame by frame and checks how estates are built, priced, bought, sold and
// demolished. Tests write fields of the live estate, its ground and the controller, then call
// run(1) so that the next frame acts on them; a tap likewise takes effect in the run that follows
// it. An estate's stat goes from 0 (empty site) to 1 (standing, for sale) to 2 (owned) and back to
// 0 once its demolition has played out. The game must be launched before an estate or ground is
// fetched; built_estate does that itself.
class EstateTest : public GameTest {
 protected:
  // A started game whose estate (g, i) has just been built.
  estates::Estate& built_estate(int g = 0, int i = 0) {
    launch();
    run(5);
    auto& e = estate(g, i);
    // Leaves one frame on the site's build timer, so the next run puts the building up. It is
    // returned still rising; a test that needs it at rest calls finish_sequence.
    e.timer[1] = 1;
    run(1);
    return e;
  }
  void finish_sequence(estates::Estate& e) {
    // The limit of 40 frames turns a sequence that never ends into a failed check instead of a
    // hang. The ASSERT leaves only this helper, so the calling test carries on after a failure.
    for (int i = 0; i < 40 && e.animation != 0; ++i) run(1);
    run(1);
    ASSERT_EQ(e.frame_speed, 0);
  }
};

TEST_F(EstateTest, ANewBuildingsFirstPriceAlreadyHasOneStep) {
  auto& e = built_estate();
  EXPECT_EQ(e.stat, 1);
  EXPECT_EQ(e.animation, 1);
  EXPECT_NE(e.changed_price, 0) << "a build draws a falling or rising trend and refreshes at once";
  // The price paid is the exact price rounded and kept from going below 0; the fraction lives on
  // in price.
  EXPECT_EQ(e.real_price, std::max(0.0, std::round(e.price)));
  EXPECT_GE(e.lifespan, 600);
  EXPECT_LE(e.lifespan, 1400);
}

TEST_F(EstateTest, FallingMonumentIsDemolishedOnItsBuildFrame) {
  launch();
  run(5);
  auto& site = estate(7, 3);
  int demolished = 0;
  // The trend is drawn at each build, so the site is rebuilt up to 40 times to meet a falling one.
  // The count after the loop makes sure that the branch was reached at all.
  for (int attempt = 0; attempt < 40; ++attempt) {
    site.timer[1] = 1;
    site.animation = 0;
    run(1);
    ASSERT_GE(site.type, 10);
    ASSERT_LE(site.type, 13);
    if (site.trend == -1) {
      EXPECT_EQ(site.price, 0);
      EXPECT_EQ(site.animation, -1);
      ++demolished;
    }
  }
  EXPECT_GT(demolished, 0);
}

TEST_F(EstateTest, BuyingWithExactCashAndSellingWithABonus) {
  auto& e = built_estate();
  finish_sequence(e);
  auto& g = ground(0);
  // With the trend flat, the price cannot climb past the exact cash before the tap is handled.
  e.trend = 0;
  g.cash = e.real_price;
  const double price = e.real_price;
  tap_estate(e);
  run(1);
  ASSERT_EQ(e.owner, 1);
  EXPECT_EQ(e.stat, 2);
  EXPECT_EQ(e.cost, price);
  EXPECT_EQ(g.cash, 0);

  // Bought for 800, sold at 1000 with a sell bonus of 300: 4000 in, 3200 profit.
  e.cost = 800;
  e.real_price = 1000;
  // Set along with real_price, which is derived from price and would otherwise fall back to the
  // old value at a refresh.
  e.price = 1000;
  // The bonus is a percentage on top of the price: 1000 * (1 + 300 / 100) = 4000, and 4000 - 800
  // leaves a profit of 3200.
  g.sell_bonus_value = 300;
  g.sell_bonus_durat = 100;
  run(1);
  tap_estate(e);
  run(1);
  EXPECT_EQ(g.cash, 4000);
  EXPECT_EQ(e.profit, 3200);
  EXPECT_EQ(g.previous, 3200);
  EXPECT_EQ(e.animation, -1);
  EXPECT_EQ(e.owner, 1) << "the owner stays until the demolition has been drawn back to frame 0";
  for (int i = 0; i < 40 && e.stat != 0; ++i) run(1);
  EXPECT_EQ(e.stat, 0);
  EXPECT_EQ(e.owner, 0);
  EXPECT_GT(e.timer[1], 0) << "the site is built again later";
}

// A purchase, a sale, a prestige and a completed objective are in the save files at the end of their own
// frame, not at the next autosave (a browser may be closed within a second of a tap).
TEST_F(EstateTest, ProgressIsSavedInTheFrameItIsMade) {
  auto& e = built_estate();
  finish_sequence(e);
  auto& g = ground(0);
  // The n-th value (from 1) of a save file's line.
  auto saved = [&](const char* file, std::size_t line, std::size_t n) {
    // Here line counts from 0, unlike n, so an estate's order can serve directly as its line in
    // the asset file.
    std::istringstream lines(*session->saves().read(file));
    std::string text;
    for (std::size_t i = 0; i <= line; ++i) std::getline(lines, text);
    std::istringstream values(text);
    double v = 0;
    for (std::size_t i = 0; i < n; ++i) values >> v;
    return v;
  };
  // Clear of the ground's autosave (TIME mod 60 = 30) and the game-wide one (TIME mod 1000 = 500).
  auto clear_of_autosaves = [&] {
    while (std::fmod(game().g.TIME + 1, 60) == 30 || std::fmod(game().g.TIME + 1, 1000) == 500) run(1);
  };
  const std::size_t line = static_cast<std::size_t>(e.order);
  e.trend = 0;
  g.cash = e.real_price + 7;
  // Must come right before the frame under test, since an autosave in that same frame would write
  // the file and hide a missing save. It checks TIME + 1, the time of the coming frame: at TIME 89
  // it runs one frame more, because 90 mod 60 is 30.
  clear_of_autosaves();
  tap_estate(e);
  run(1);
  ASSERT_EQ(e.owner, 1);
  EXPECT_EQ(saved("0Asset.txt", line, 17), 1) << "the purchase";
  EXPECT_EQ(saved("0Ground.txt", 0, 6), 7);

  run(1);
  clear_of_autosaves();
  tap_estate(e);
  run(1);
  EXPECT_EQ(saved("0Ground.txt", 0, 6), g.cash) << "the sale";
  EXPECT_GT(g.cash, 7);

  clear_of_autosaves();
  // Cash equal to the requirement is enough. The prestige is taken by a direct call, and the run
  // after it writes the file.
  g.cash = g.prestige_require;
  ASSERT_TRUE(grounds::take_prestige(g));
  run(1);
  EXPECT_EQ(saved("0Ground.txt", 0, 4), 1) << "the prestige";

  clear_of_autosaves();
  g.objective_cool = 0;
  g.reset = 0;
  g.objective.code = 101;
  // An amount of 0 is met at once, so the next frame completes the objective and adds its reward
  // of 3 to the permits read beforehand.
  g.objective.amount = 0;
  g.objective.reward = 3;
  const double permits = game().g.PERMIT;
  run(1);
  EXPECT_EQ(saved("CoreFile.txt", 0, 3), permits + 3) << "the completed objective";
}

TEST_F(EstateTest, FailedPurchaseOnlyFlashesTheCash) {
  auto& e = built_estate();
  auto& g = ground(0);
  e.real_price = 1000;
  e.trend = 0;
  // One short of the price. The building is still rising, but a vacant one can be bought even
  // then, so the missing cash alone stops the purchase.
  g.cash = 999;
  tap_estate(e);
  run(1);
  EXPECT_EQ(e.owner, 0);
  EXPECT_EQ(g.cash, 999);
  EXPECT_EQ(controller().color_timeout, 50)
      << "set after the controller's update, counted from the next frame";
}

TEST_F(EstateTest, TapsAreIgnoredWhileAPanelIsOpenOrTheOwnedBuildingIsStillRising) {
  auto& e = built_estate();
  auto& g = ground(0);
  g.cash = 1e9;
  game().panel->stat = 2;
  tap_estate(e);
  run(1);
  EXPECT_EQ(e.owner, 0) << "map mode covers the play screen";
  game().panel->stat = 0;
  run(1);
  tap_estate(e);
  run(1);
  ASSERT_EQ(e.owner, 1) << "a vacant building can be bought while it rises";
  // Proves that the sequence is still running; otherwise the tap below would sell the building and
  // not test the rule.
  ASSERT_NE(e.frame_speed, 0);
  tap_estate(e);
  run(1);
  EXPECT_EQ(e.owner, 1) << "an owned building ignores taps during its sequence";
  EXPECT_NE(e.animation, -1);
}

TEST_F(EstateTest, DropBonusDeepensEveryFall) {
  auto& e = built_estate();
  ground(0).drop_bonus_value = 50;
  ground(0).drop_bonus_durat = 10000;
  e.price = 1e6;
  e.trend = -1;
  e.timer[3] = -1;  // keep the trend
  for (int i = 0; i < 200; ++i) {
    double before = e.price;
    run(1);
    // The price moves only on refresh frames; the others have nothing to compare. changed_price
    // holds the step before the bonus, so with a bonus of 50 a step of -100 lowers the price by
    // 150.
    if (e.price != before) {
      EXPECT_DOUBLE_EQ(e.price - before, e.changed_price * 1.5);
      EXPECT_LT(e.changed_price, 0);
    }
  }
}

TEST_F(EstateTest, RefreshIntervalsPerGround) {
  // Rocky mountain: 35 with a spread of 35/40, cut to 0, so always 35. Tropical: 50 +- 0..2.
  auto& rocky = built_estate(5, 0);
  auto& tropical = estate(2, 0);
  // Built by hand, because calling built_estate a second time would launch the game again.
  tropical.timer[1] = 1;
  run(1);
  std::set<double> rocky_seen, tropical_seen;
  for (int i = 0; i < 3000; ++i) {
    run(1);
    rocky_seen.insert(rocky.price_refresh);
    tropical_seen.insert(tropical.price_refresh);
  }
  EXPECT_EQ(rocky_seen, std::set<double>{35});
  for (double v : tropical_seen) {
    EXPECT_GE(v, 48);
    EXPECT_LE(v, 52);
  }
  // More than one value shows that the spread is really drawn and not cut to 0 as on the Rocky
  // mountain.
  EXPECT_GT(tropical_seen.size(), 1u);
}

TEST_F(EstateTest, TypeChoiceByWealthAndGround) {
  launch();
  run(5);
  struct Case {
    int ground, order;
    double cash, r, type;
  };
  // Passing r in replaces the random draw, so the limits can be hit exactly: on ground 0 with 5999
  // cash, 69.9 gives type 0 and 70 gives type 1. The order matters too: on ground 7, r 99.7 gives
  // type 10 at site 3 but type 1 at site 2.
  const Case cases[] = {
      {0, 0, 5999, 69.9, 0},  {0, 0, 5999, 70, 1},   {0, 0, 6000, 19.9, 0},   {0, 0, 200000, 5, 1},
      {1, 0, 100, 1.2, 10},   {1, 0, 100, 0.4, 0},   {1, 0, 400000, 1.2, 10}, {2, 0, 60000, 5.0, 11},
      {2, 0, 10000, 5.0, 10}, {7, 3, 100, 99.7, 10}, {7, 3, 1e9, 50.2, 12},   {7, 2, 100, 99.7, 1},
      {6, 0, 500, 14.9, 0},   {6, 0, 500, 15, 10},   {6, 0, 300000, 19, 1},   {6, 0, 300000, 99, 20},
      {3, 0, 1e8, 99, 4},     {3, 0, 1e8, 98.9, 3},  {4, 0, 1e7, 95, 5},
  };
  for (const Case& c : cases) {
    auto& e = estate(c.ground, c.order);
    // Wealth is read from the estate's ground, and no frame runs before the choice, so this cash
    // is what it sees.
    e.par->cash = c.cash;
    EXPECT_EQ(estates::rand_type_with(e, c.r), c.type)
        << "ground " << c.ground << " order " << c.order << " cash " << c.cash << " r " << c.r;
  }
}

TEST_F(EstateTest, GridShapes) {
  launch();
  run(2);
  // The Mountain's triangle and the Arctic's L: cells by (row, column) from the start point.
  auto cells = [&](int g, double sx, double sy, double step_x, double step_y) {
    // Undoes the diagonal layout, where x grows with c - r and y with r + c. Half the sum and half
    // the difference give the cell back: a = 3 and b = 3 mean row 0, column 3.
    std::vector<std::pair<double, double>> rc;
    for (auto* e : ground(g).asseti) {
      double a = (e->xstart - sx) / step_x;  // c - r
      double b = (e->ystart - sy) / step_y;  // r + c
      rc.emplace_back((b - a) / 2, (a + b) / 2);
    }
    return rc;
  };
  auto mountain = cells(3, 1560 - 10, 1450 - 760, 155, 75);
  EXPECT_EQ(mountain.front(), std::make_pair(0.0, 3.0));
  EXPECT_EQ(mountain.back(), std::make_pair(3.0, 3.0));
  auto arctic = cells(4, 960 - 10, 1750 - 760, 155, 75);
  EXPECT_EQ(arctic[5], std::make_pair(1.0, 1.0));
  EXPECT_EQ(arctic[9], std::make_pair(3.0, 1.0));
  auto farm = cells(6, 360 - 15, 850 - 780, 123, 62);
  ASSERT_EQ(farm.size(), 25u);
  EXPECT_EQ(farm[12], std::make_pair(2.0, 2.0));
  auto gold = cells(7, 2160 - 10, 1150 - 800, 160, 80);
  // The fourth site of ground 7 stands half a step off the grid, hence the fractional column.
  EXPECT_EQ(gold[3], std::make_pair(0.0, 3.5));
  EXPECT_EQ(ground(5).asseti.front()->xstart, 1560 - 390);
  EXPECT_EQ(ground(5).asseti.front()->ystart, 2050 - 582);
}

}  // namespace
