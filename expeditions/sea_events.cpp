// The three ports, the finds table, and the steps of each sea event.
#include "expeditions/sea_events.h"

#include <array>
#include <cmath>
#include <string>

#include "expeditions/items.h"
#include "expeditions/ship.h"
#include "grounds/ground.h"
#include "grounds/objective_record.h"
#include "runtime/number_text.h"

namespace expeditions {

namespace {

// Runs what happens to the ship between stretches of sailing. When the event timer fires,
// draw_sea_event picks a kind: a mishap is settled on the spot, a find starts at once, and a port
// call first sets a target distance to sail to. After that port_call_step or find_step runs once a
// frame, sharing event_order (the step), event_runner (frames spent in it) and event_end (its
// length). Meanwhile the ship covers no distance and burns no rum. An event ends by arming the
// timer again; without that no further one is drawn on the voyage.
struct Port {
  const char* name;
  std::array<PortOffer, 4> offers;
  int rum_lo, rum_hi;  // rum for sale: 25 times a whole number in this range
  double gold_per_rum;
};

constexpr std::array<Port, 3> kPorts = {{
    {"port Iringuard", {{{1, 20, false}, {3, 35, false}, {7, 2, true}, {10, 20, true}}}, 2, 8, 80},
    {"port Utinia", {{{5, 100, false}, {9, 85, false}, {6, 1, true}, {10, 500, false}}}, 1, 4, 60},
    {"port Deras", {{{6, 35, false}, {7, 55, false}, {8, 90, false}, {9, 160, false}}}, 1, 2, 90},
}};

// Rum barrel (-1) three times, gold (0) three times, then the items.
constexpr std::array<double, 15> kFinds = {-1, -1, -1, 0, 0, 0, 1, 1, 3, 3, 6, 6, 7, 8, 9};

std::string number(double v) {
  return runtime::plain_number(v);
}

std::string name_of(double item) {
  return item_name(item).value_or("");
}

double prestige_trade(const Ship& ship) {
  return ship.par ? ship.par->prestige_trade : 1;
}
double prestige_exp_insu(const Ship& ship) {
  return ship.par ? ship.par->prestige_exp_insu : 1;
}

// The wait is drawn in steps of 20 frames: bounds of 20 and 40 give 400 to 800 frames.
void arm(Ship& ship, int lo, int hi) {
  ship.timer[0] = 20 * ship.game().rng().whole(lo, hi);
}

// Sets just what follows from the port table, so resume_port_call can repeat it after a restore.
// The rum for sale is a random draw kept in the voyage file and must not be drawn again there.
void take_port(Ship& ship, const Port& p) {
  ship.port_name = p.name;
  ship.port_product = p.offers;
  ship.port_rum_cost = p.gold_per_rum;
}

void start_port_call(Ship& ship) {
  runtime::Random& rng = ship.game().rng();
  const Port& p = kPorts[static_cast<std::size_t>(ship.port)];
  take_port(ship, p);
  ship.port_rum_ava = 25 * rng.whole(p.rum_lo, p.rum_hi);
  const double d = rng.whole(6, 20);
  ship.log(number(d) + " miles to " + ship.port_name + "#");
  // The call does not begin here: event stays 0 until sail() sees ship_dist reach target. At the
  // full speed of 0.05 a frame, 10 miles take about 200 frames.
  ship.target = ship.ship_dist + d;
  ship.port = std::fmod(ship.port + 1, static_cast<double>(kPorts.size()));
  ship.next_event = 1;
}

void start_find(Ship& ship) {
  runtime::Random& rng = ship.game().rng();
  ship.event = 2;
  // Entries are equally likely, so repeats in the table act as weights: rum and gold come up 3
  // times in 15 each, item 1 twice, item 7 once.
  ship.item_found = kFinds[static_cast<std::size_t>(rng.whole(0, kFinds.size() - 1))];
  if (ship.item_found == -1) {
    ship.found_amount = 25 * rng.whole(2, 16);
    ship.log("One of the crew found a barrel of rum floating beside the ship.#");
    ship.event_end = 150;
  } else if (ship.item_found == 0) {
    ship.found_amount = rng.whole(2, 50);
    ship.log("Clank!! you can hear something hit the hull.#");
    ship.event_end = 150;
  } else {
    ship.found_amount = 1;
    ship.log(rng.choose<std::string>({"Clank!! you can hear something hit the hull.#",
                                      "There's something floating on the water.#",
                                      "A huge wave bring a wooden box in the ship.#"}));
    ship.event_end = 180;
  }
}

void mishap(Ship& ship) {
  runtime::Random& rng = ship.game().rng();
  if (rng.whole(0, 1) == 0) {
    // With 500 rum the bounds are 25 and 60. With 8 rum they are 0.4 and 0.96, which hold no whole
    // number, so the loss is 0.
    const double amount = mishap_amount(0.05 * ship.ship_rum, 0.12 * ship.ship_rum, 10, rng.real(1));
    ship.log(rng.whole(0, 1) == 0
                 ? std::string("Suddenly, a huge wave crash to your ship. Some rum are lost.#")
                 : "One of your crew mistake trash bag with rum bag. You lost " + number(amount) + " rums.#");
    ship.ship_rum -= amount * prestige_exp_insu(ship);
  } else {
    const double amount = mishap_amount(0.03 * ship.ship_gold, 0.10 * ship.ship_gold, 2, rng.real(1));
    ship.log(rng.whole(0, 1) == 0
                 ? "One of your crew catch a fever. " + number(amount) + " gold are used for medical cost.#"
                 : "Lightning stike break ship's hull. " + number(amount) +
                       " gold are used for repair cost.#");
    ship.ship_gold -= amount * prestige_exp_insu(ship);
  }
  arm(ship, 20, 40);
}

void trade(Ship& ship) {
  runtime::Random& rng = ship.game().rng();
  // A refill is considered at 200 rum or less, and then one time in four.
  const bool refill = ship.ship_rum <= 200 && rng.whole(0, 3) == 0;
  if (!refill) {
    const PortOffer& offer = ship.port_product[static_cast<std::size_t>(rng.whole(0, 3))];
    const std::string item = name_of(offer.item);
    const double price = offer.price * prestige_trade(ship);
    double& purse = offer.in_gold ? ship.ship_gold : ship.ship_rum;
    const char* unit = offer.in_gold ? "gold" : "rums";
    switch (trade_result(purse, price)) {
      case TradeResult::bought:
        ship.log("Traded " + item + " with " + number(price) + " " + unit + ".##");
        purse -= price;
        ship.ship.push_back(offer.item);
        if (offer.in_gold) ship.advance_objective(grounds::objective_code(grounds::kind::kCollect), 1);
        break;
      case TradeResult::cancelled:
        ship.log("Captain decide to cancel " + item + " trading.##");
        break;
      case TradeResult::short_of_funds:
        ship.log(std::string("Not enought ") + (offer.in_gold ? "gold" : "rum") + " to trade " + item +
                 ".##");
        break;
    }
    return;
  }
  const double amount = ship.port_rum_ava, cost = amount * ship.port_rum_cost;
  // Unlike a trade, a refill may spend the last gold: 50 rum at 80 costs 4000, and exactly 4000 is
  // enough. With less, nothing is bought or logged.
  if (ship.ship_gold >= cost) {
    // No line break: the decision follows on the same line.
    ship.log("Refill " + number(amount) + " rum with " + number(cost) + " golds.");
    ship.ship_gold -= cost;
    ship.ship_rum += amount;
  }
}

// Judges the rum left after the trade, so a purchase paid in rum can itself send the ship home:
// 320 rum less 35 leaves 285, and more than 300 is needed to go on. Clearing event hands the next
// frame back to sail().
void decide(Ship& ship) {
  ship.log("Trade complete, ");
  if (ship.ship_rum > 300) {
    ship.log("Captain decide to continue the expedition.##");
    arm(ship, 10, 25);
  } else {
    ship.log("Captain decide to end the expedition.##");
    arm(ship, 20, 50);
    ship.ship_route = 0;
  }
  ship.event = 0;
  ship.event_order = 0;
}

// Moves the event on to its next step once the current one has lasted its length.
void next_step_when_done(Ship& ship) {
  if (ship.event_runner >= ship.event_end) {
    ship.event_order += 1;
    ship.event_runner = 0;
  }
}

}  // namespace

TradeResult trade_result(double purse, double price) {
  // At a price of 120, a purse of 221 buys, 220 cancels and 120 is already short, since both
  // comparisons are strict.
  if (purse - 100 > price) return TradeResult::bought;
  if (purse > price) return TradeResult::cancelled;
  return TradeResult::short_of_funds;
}

double mishap_amount(double lo, double hi, double step, double draw_fraction) {
  const double first = std::ceil(lo), last = std::floor(hi);
  if (last < first) return 0;
  // Bounds 3 and 10 with a draw of 0.5 give 3 + 4 = 7, which a step of 2 rounds to 8. The min
  // keeps a draw of 1 from passing the last whole number.
  const double whole = first + std::min(std::floor(draw_fraction * (last - first + 1)), last - first);
  return std::round(whole / step) * step;
}

void draw_sea_event(Ship& ship) {
  ship.port_product = {};
  ship.event_order = 0;
  ship.event_runner = 0;
  ship.event_end = 0;
  const double kind = ship.game().rng().whole(0, 5);
  if (kind <= 3)
    start_port_call(ship);
  else if (kind == 4)
    start_find(ship);
  else
    mishap(ship);
}

void resume_port_call(Ship& ship) {
  // The call was drawn for the port before the one now next in turn.
  const std::size_t n = kPorts.size();
  // start_port_call has already moved port on by one. Adding the table size before taking 1 off
  // keeps the unsigned index from wrapping: port 0 gives 2.
  take_port(ship, kPorts[(static_cast<std::size_t>(ship.port) + n - 1) % n]);
}

void port_call_step(Ship& ship) {
  const bool first_frame = ship.event_runner == 1;
  if (ship.event_order == 1) {
    if (first_frame) {
      ship.log("Weight anchor at " + ship.port_name + "#");
      // event_end is still 0 from the draw, so it must be set before the check below, or the step
      // would end on its first frame.
      ship.event_end = 90;
    }
    next_step_when_done(ship);
  } else if (ship.event_order == 2) {
    trade(ship);
    ship.event_order = 3;
    ship.event_runner = 0;
  } else if (ship.event_order == 3) {
    decide(ship);
  }
}

void find_step(Ship& ship) {
  // A step acts on its first frame alone and then waits out its length, so the find is credited
  // once.
  if (ship.event_runner != 1) {
    next_step_when_done(ship);
    return;
  }
  const double found = ship.item_found;
  if (ship.event_order == 0) {
    ship.log(found == -1  ? "You send two crews to retrieve the barrel.#"
             : found == 0 ? "You send one crew to investigate the sound.#"
                          : "You send one crew to investigate.#");
  } else if (ship.event_order == 1) {
    if (found == -1) {
      ship.log("Your crews found " + number(ship.found_amount) + " rums.#");
      ship.ship_rum += ship.found_amount;
    } else if (found == 0) {
      ship.log("Your crew found " + number(ship.found_amount) + " golds.#");
      ship.ship_gold += ship.found_amount;
    } else {
      ship.log("Your crew found " + name_of(found) + ".#");
      ship.ship.push_back(found);
    }
  } else {
    ship.log("Expedition continued.##");
    ship.event = 0;
    ship.event_order = 0;
    arm(ship, 20, 40);
    return;
  }
  next_step_when_done(ship);
}

}  // namespace expeditions
