// The Island's ship: loading at departure, rum and the way home, coming home with its cargo, and the sea
// events (port calls with their trades and refills, finds, mishaps).
#include "expeditions/ship.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "expeditions/sea_events.h"
#include "test_session.h"

namespace {

using expeditions::Ship;

// Drives the ship frame by frame through a launched game, because voyages, sea events and trades
// move on as frames run. Rum and gold have two holders, the controller's shared stores and the
// ship's hold, and depart() moves them from one to the other, so a test sets the shared stores
// before it and the hold after it. Tests about plain sailing switch the event timer off; the
// others put an event in place by hand or draw until the wanted one comes. On arrival the cargo
// goes from the ship to the controller's inventory.
class ShipTest : public testing_support::GameTest {
 protected:
  Ship& start() {
    launch();
    run(10);
    EXPECT_NE(game().ship, nullptr);
    return *game().ship;
  }
  // Departs on `row` and keeps sea events away, so that only sailing happens.
  void depart_quietly(Ship& s, int row) {
    s.depart(row);
    // Has to follow depart(), which draws a new timer and would overwrite an earlier -1.
    s.timer[0] = -1;
  }
  static int count(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  }
};

TEST_F(ShipTest, DepartureLoadsTheRouteAmountsOrAllThereIs) {
  struct Case {
    const char* what;
    int row;
    double shared_rum, shared_gold, rum_factor;
    double loaded_rum, rum_left, loaded_gold;
  };
  // The loaded rum is what the route wants times the factor, at most what is there. Row 2 with 1.1
  // takes 2000 * 1.1 = 2200 of 5000 and leaves 2800; row 0 takes 500 of 600.
  const Case cases[] = {
      {"too little rum: all of it", 1, 300, 1000, 1, 300, 0, 100},
      {"prestige loads more", 2, 5000, 1000, 1.1, 2200, 2800, 400},
      {"no gold at all", 0, 600, 0, 1, 500, 100, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Ship& s = start();
    controller().rum = c.shared_rum;
    controller().gold = c.shared_gold;
    ground(9).prestige_exp_rum = c.rum_factor;
    s.depart(c.row);
    EXPECT_EQ(s.stat, 1);
    EXPECT_EQ(s.ship_route, 1);
    EXPECT_NEAR(s.ship_rum, c.loaded_rum, 1e-9);
    EXPECT_NEAR(controller().rum, c.rum_left, 1e-9);
    EXPECT_EQ(s.ship_gold, 100 + c.loaded_gold) << "gold on board from before stays";
    // The wait for the first sea event is random, so only its bounds can be checked.
    EXPECT_GE(s.timer[0], 200);
    EXPECT_LE(s.timer[0], 400);
  }
}

TEST_F(ShipTest, ANeighborVoyageTurnsHomeWhenItsRumNoLongerCoversTheWayBack) {
  Ship& s = start();
  controller().rum = 500;
  depart_quietly(s, 0);
  // A frame sails 0.05 miles and uses 0.1 rum. After 2500 frames 250 rum is left for 125 miles,
  // which at 2 rum a mile just covers the way back. One frame more leaves 249.9 where 250.1 is
  // needed.
  run(2500);
  EXPECT_EQ(s.ship_route, 1);
  run(1);
  EXPECT_EQ(s.ship_route, 0) << "turned home on the 2501st sailing frame";
  EXPECT_NEAR(s.ship_dist, 125.05, 1e-6);
  EXPECT_NEAR(s.ship_rum, 249.9, 1e-6);
  // The rum runs out a few frames short of home, and the last tenth of a mile is slow.
  for (int frame = 0; frame < 3000 && s.stat == 1; ++frame) run(1);
  // The remaining 249.9 rum lasts 2499 frames or 124.95 miles, and the last 0.1 mile takes about
  // ten more at 0.01 a frame. That fits well within the 3000 frames of the loop, which only guard
  // against a ship that never arrives.
  EXPECT_EQ(s.stat, 2);
  EXPECT_EQ(s.ship_dist, 0);
  EXPECT_EQ(s.ship_cool, 1500);
  // Both conditions hold for many frames, so a count of one shows that each line is logged on the
  // change and not on each frame.
  EXPECT_EQ(count(s.event_log, "Low amount of rums. Captain decide to end the expedition.##"), 1);
  EXPECT_EQ(count(s.event_log, "Our of rums. Only one fifth of crews are working right now.##"), 1);
}

TEST_F(ShipTest, WithoutRumTheShipCreepsOutAtOneFifthSpeedAndLogsNothing) {
  Ship& s = start();
  controller().rum = 0;
  depart_quietly(s, 0);
  run(1);
  // The first frame still sails at the full 0.05. The slow speed of 0.01 applies from the next
  // one.
  EXPECT_NEAR(s.ship_dist, 0.05, 1e-12);
  run(100);
  EXPECT_NEAR(s.ship_dist, 0.05 + 100 * 0.01, 1e-9);
  EXPECT_EQ(s.ship_route, 1);
  EXPECT_TRUE(s.event_log.empty());
}

TEST_F(ShipTest, RunningDryAfterTurningHomeLogsTheSecondLineAndSlowsDown) {
  Ship& s = start();
  controller().rum = 500;
  depart_quietly(s, 0);
  run(2501);
  ASSERT_EQ(s.backing, 1);
  // Half of what one frame uses, so the hold runs dry within the two frames that follow.
  s.ship_rum = 0.05;  // a mishap took nearly all of it
  run(2);
  EXPECT_EQ(s.backing, 2);
  EXPECT_EQ(count(s.event_log, "Our of rums. Only one fifth of crews are working right now.##"), 1);
  EXPECT_DOUBLE_EQ(s.ship_speed, 0.01);
}

TEST_F(ShipTest, ComingHomeHandsTheCargoToTheInventoryUntilItIsFull) {
  Ship& s = start();
  controller().inven = {1, 2, 3, 4};
  controller().rum = 0;
  depart_quietly(s, 0);
  run(5);
  // The first entry of the list is no cargo. With four of six inventory places taken, 7 and 8 go
  // in and 9 finds no room.
  s.ship = {0, 7, 8, 9};
  s.ship_route = 0;
  // Five frames without rum took the ship 0.05 + 4 * 0.01 = 0.09 miles out, so ten frames at 0.01
  // are enough to bring it home.
  run(10);
  ASSERT_EQ(s.stat, 2);
  EXPECT_EQ(controller().inven, (std::vector<double>{1, 2, 3, 4, 7, 8}));
  EXPECT_EQ(s.timer[0], -1) << "no sea event comes while the ship is home";
}

TEST_F(ShipTest, TheVoyageGoesOnWhileAnotherGroundIsPlayedAndTheIslandSleeps) {
  Ship& s = start();
  controller().rum = 500;
  depart_quietly(s, 0);
  game().world().sleep_outside({0, 0, 1920, 1080}, nullptr);
  // Makes sure the Island really sleeps; otherwise the distance below would prove nothing.
  EXPECT_FALSE(ground(9).active());
  run(100);
  EXPECT_NEAR(s.ship_dist, 5, 1e-9);
}

TEST_F(ShipTest, SailingAdvancesTheTravelObjectiveOnlyWhileTheIslandIsPlayed) {
  Ship& s = start();
  // The same code stands on both grounds with different meanings, so sailing must look at which
  // ground is played and not at the code alone.
  ground(9).objective.code = 600;
  ground(9).objective.amount = 50;
  ground(2).objective.code = 600;  // the Tropical ground's light-up objective
  ground(2).objective.amount = 1;
  game().g.THEME = 2;
  game().g.THEME_ID = &ground(2);
  controller().rum = 500;
  depart_quietly(s, 0);
  run(20);
  EXPECT_EQ(ground(9).objective.amount, 50);
  EXPECT_EQ(ground(2).objective.amount, 1) << "sailing does not light up the Tropical ground";
  game().g.THEME = 9;
  game().g.THEME_ID = &ground(9);
  run(20);
  // Twenty frames at 0.05 make one mile, which takes 1 off the 50.
  EXPECT_NEAR(ground(9).objective.amount, 49, 1e-9);
}

TEST(SeaEvents, TradesNeedMoreThanAHundredLeftOver) {
  using expeditions::TradeResult;
  struct Case {
    double purse, price;
    TradeResult result;
  };
  // 150 - 35 leaves 115 and passes; 120 leaves 85 and 135 leaves exactly 100, so both are
  // cancelled. A purse equal to the price already counts as short of funds.
  for (Case c : {Case{150, 35, TradeResult::bought}, Case{120, 35, TradeResult::cancelled},
                 Case{135, 35, TradeResult::cancelled}, Case{30, 35, TradeResult::short_of_funds},
                 Case{35, 35, TradeResult::short_of_funds}})
    EXPECT_EQ(expeditions::trade_result(c.purse, c.price), c.result) << c.purse << " for " << c.price;
}

TEST(SeaEvents, MishapAmountsStayWithinTheirShareInWholeSteps) {
  // Sweeps the random fraction in small steps instead of drawing it, so the bounds are checked
  // over its whole span.
  for (double f = 0; f < 1; f += 0.01) {
    const double rum = expeditions::mishap_amount(0.05 * 1000, 0.12 * 1000, 10, f);
    EXPECT_GE(rum, 50);
    EXPECT_LE(rum, 120);
    EXPECT_EQ(std::fmod(rum, 10), 0);
  }
  EXPECT_EQ(expeditions::mishap_amount(0, 0, 10, 0.5), 0) << "an empty hold loses nothing";
  EXPECT_EQ(expeditions::mishap_amount(0.15, 0.4, 2, 0.5), 0) << "no whole number between the bounds";
  // The bounds are 5 and 12 with a step of 10: 5 / 10 = 0.5 rounds to 1 and gives 10, which lies
  // between them. Rounding halves to even would give 0.
  EXPECT_EQ(expeditions::mishap_amount(0.05 * 100, 0.12 * 100, 10, 0), 10)
      << "5 rounds up, halves away from zero";
}

class PortCallTest : public ShipTest {
 protected:
  // The Island played, its ship 10 miles out and about to anchor, with every offer of the port the same.
  Ship& at_port(double rum, double gold, expeditions::PortOffer offer) {
    Ship& s = start();
    game().g.THEME = 9;
    game().g.THEME_ID = &ground(9);
    depart_quietly(s, 0);
    s.ship_dist = 10;
    // Hold and distance are set after departing, since loading would change the amounts.
    s.ship_rum = rum;
    s.ship_gold = gold;
    s.port_name = "port Iringuard";
    // The port picks among its offers, so equal ones make the outcome of the trade known in
    // advance.
    s.port_product.fill(offer);
    s.port_rum_ava = 100;
    s.port_rum_cost = 60;
    // An event of 1 is a port call and 2 a find; 0 means that the ship just sails.
    s.event = 1;
    s.event_order = 1;
    return s;
  }
};

TEST_F(PortCallTest, APortCallHoldsTheShipForNinetyTwoFramesAndTradesOnce) {
  // The offer is item 3 at a price of 35, and false means that it is paid in rum, true in gold.
  Ship& s = at_port(1000, 100, {3, 35, false});
  run(91);
  EXPECT_EQ(s.event, 1);
  EXPECT_EQ(s.ship_dist, 10) << "anchored";
  run(1);
  EXPECT_EQ(s.event, 0);
  EXPECT_EQ(s.event_log,
            "Weight anchor at port Iringuard#Traded Rent collector with 35 rums.##Trade complete, Captain "
            "decide to "
            "continue the expedition.##");
  EXPECT_EQ(s.ship, (std::vector<double>{0, 3}));
  EXPECT_EQ(s.ship_rum, 965);
  EXPECT_GE(s.timer[0], 200);
  EXPECT_LE(s.timer[0], 500);
  run(1);
  EXPECT_GT(s.ship_dist, 10) << "sailing again";
}

TEST_F(PortCallTest, TradePricesFollowThePrestigeAndShowTwoDecimals) {
  Ship& s = at_port(1000, 100, {3, 35, false});
  ground(9).prestige_trade = 0.9;
  run(92);
  // 35 * 0.9 = 31.5, written as 31.50, while the whole price in the test above has no decimals.
  EXPECT_NE(s.event_log.find("Traded Rent collector with 31.50 rums.##"), std::string::npos) << s.event_log;
}

TEST_F(PortCallTest, TooLittleRumLeftEndsTheVoyageAtThePort) {
  // Above 200 rum there is never a refill, and the trade is refused for want of gold.
  Ship& s = at_port(250, 50, {7, 2000, true});
  ground(9).objective.code = 700;
  ground(9).objective.amount = 3;
  run(92);
  EXPECT_NE(s.event_log.find("Not enought gold to trade Banana.##Trade complete, Captain decide to end the "
                             "expedition.##"),
            std::string::npos)
      << s.event_log;
  EXPECT_EQ(s.ship_route, 0);
  // The wait after a port is longer on the way home than the 200 to 500 frames drawn when the
  // voyage goes on.
  EXPECT_GE(s.timer[0], 400);
  EXPECT_LE(s.timer[0], 1000);
  // A refused trade collects nothing, so the objective stays where it was.
  EXPECT_EQ(ground(9).objective.amount, 3);
}

TEST_F(PortCallTest, AGoldTradeAdvancesTheCollectObjective) {
  Ship& s = at_port(1000, 500, {7, 2, true});
  ground(9).objective.code = 700;
  ground(9).objective.amount = 3;
  run(92);
  EXPECT_EQ(ground(9).objective.amount, 2);
  EXPECT_EQ(s.ship_gold, 498);
}

TEST_F(PortCallTest, ARefillLineRunsOnIntoTheDecision) {
  // Low on rum, a refill comes 1 time in 4: over several seeds one must show.
  bool seen = false;
  // At 1 in 4, twelve seeds would all miss with a chance of 0.75^12, about 3 percent; the loop
  // stops at the first refill.
  for (std::uint64_t seed = 1; seed <= 12 && !seen; ++seed) {
    launch(seed);
    run(10);
    Ship& s = *game().ship;
    depart_quietly(s, 0);
    s.ship_dist = 10;
    s.ship_rum = 150;
    // Exactly the price of the refill, 100 rum at 60 gold, so nothing is left afterwards.
    s.ship_gold = 6000;
    s.port_name = "port Utinia";
    s.port_product.fill({5, 5000, false});  // never affordable
    s.port_rum_ava = 100;
    s.port_rum_cost = 60;
    s.event = 1;
    s.event_order = 1;
    run(92);
    if (s.event_log.find("Refill") == std::string::npos) continue;
    seen = true;
    EXPECT_NE(s.event_log.find("Refill 100 rum with 6000 golds.Trade complete, "), std::string::npos)
        << s.event_log;
    EXPECT_EQ(s.ship_gold, 0);
    EXPECT_EQ(s.ship_rum, 250);
  }
  EXPECT_TRUE(seen);
}

TEST_F(ShipTest, PortCallsVisitTheThreePortsInTurnAcrossVoyages) {
  Ship& s = start();
  std::vector<std::string> ports;
  for (int tries = 0; tries < 200 && ports.size() < 4; ++tries) {
    // Without this, a port named by an earlier draw would be counted again.
    s.event_log.clear();
    s.next_event = 0;
    s.event = 0;
    expeditions::draw_sea_event(s);
    for (const char* name : {"port Iringuard", "port Utinia", "port Deras"})
      if (s.event_log.find(std::string(" miles to ") + name) != std::string::npos) ports.push_back(name);
    // Holds after each draw until the third port comes up, so several new voyages may begin in
    // between.
    if (ports.size() == 2) {
      // A new voyage in between keeps the port sequence.
      controller().rum = 0;
      s.depart(0);
    }
  }
  EXPECT_EQ(ports,
            (std::vector<std::string>{"port Iringuard", "port Utinia", "port Deras", "port Iringuard"}));
}

TEST_F(ShipTest, AFindHoldsTheShipAndBringsItsCatchOnBoard) {
  // Finds come 1 time in 6: draw events until one is a find, then let it run.
  Ship& s = start();
  controller().rum = 2000;
  depart_quietly(s, 2);
  // A hundred draws without a find have a chance of (5/6)^100, about one in eighty million.
  for (int tries = 0; tries < 100 && s.event != 2; ++tries) {
    s.next_event = 0;
    expeditions::draw_sea_event(s);
  }
  ASSERT_EQ(s.event, 2);
  // A value above 0 is an item for the cargo and holds the ship 60 frames longer than gold, which
  // is 0, or rum, which is -1.
  const double length = s.item_found > 0 ? 361 : 301;
  // Copied before the frames run, as the find changes the hold only while it plays out.
  const double rum = s.ship_rum, gold = s.ship_gold, dist = s.ship_dist;
  const std::size_t cargo = s.ship.size();
  run(static_cast<long>(length) - 1);
  EXPECT_EQ(s.event, 2);
  run(1);
  EXPECT_EQ(s.event, 0);
  EXPECT_EQ(s.ship_dist, dist) << "held in place";
  EXPECT_NE(s.event_log.find("Expedition continued.##"), std::string::npos);
  if (s.item_found == -1) {
    EXPECT_NEAR(s.ship_rum, rum + s.found_amount, 1e-9);
  } else if (s.item_found == 0) {
    EXPECT_EQ(s.ship_gold, gold + s.found_amount);
  } else {
    EXPECT_EQ(s.ship.size(), cargo + 1);
  }
  EXPECT_GE(s.timer[0], 400);
}

TEST_F(ShipTest, WholeVoyagesWithTheirEventsComeHomeWithTheirCargo) {
  for (std::uint64_t seed : {1, 2, 3, 4}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    launch(seed);
    run(10);
    Ship& s = *game().ship;
    controller().rum = 5000;
    controller().gold = 1000;
    controller().inven.clear();
    s.depart(2);
    long frames = 0;
    std::size_t cargo = 0;
    for (; frames < 60000 && s.stat == 1; ++frames) {
      // Noted before each frame, so that it keeps the last count at sea whatever the arrival does
      // to the list. The 1 is the first entry, which is no cargo.
      cargo = s.ship.size() - 1;
      run(1);
    }
    ASSERT_EQ(s.stat, 2) << "still at sea after " << frames << " frames";
    EXPECT_EQ(s.ship_dist, 0);
    EXPECT_EQ(s.event, 0);
    EXPECT_NE(s.event_log.find(" miles to port "), std::string::npos) << s.event_log;
    // The inventory was emptied before departure, so it takes the cargo up to its six places.
    EXPECT_EQ(controller().inven.size(), std::min<std::size_t>(cargo, 6));
    EXPECT_GE(s.ship_gold, 0);
    // Home and maintained: nothing more happens at sea.
    run(2000);
    EXPECT_EQ(s.stat, 2) << "maintenance runs only while the panel shows it";
    EXPECT_EQ(s.timer[0], -1);
  }
}

}  // namespace
