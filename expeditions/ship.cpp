// The ship's voyage: departure, each frame at sea, and coming home.
#include "expeditions/ship.h"

#include <algorithm>

#include "core/shared_state.h"
#include "expeditions/expedition_panel.h"
#include "expeditions/items.h"
#include "expeditions/sea_events.h"
#include "expeditions/ship_fields.h"
#include "grounds/ground.h"
#include "grounds/objective_record.h"
#include "presentation/sprite_ids.h"
#include "runtime/fields.h"

namespace expeditions {

namespace {

constexpr double kBurnPerFrame = 0.1;

// What a departure loads of one shared resource: the row's amount times the prestige factor, at least
// the row's amount and never more than there is.
double load(double row_amount, double factor, double shared) {
  return std::min(std::max(row_amount * factor, row_amount), shared);
}

}  // namespace

Ship::Ship(core::Game& game) : game_(game) {}

void Ship::on_create() {
  sprite = static_cast<int>(presentation::Sprite::ship_hull);
  frame_speed = 1;
  // The voyage goes on while another ground is played and the Island lies off screen.
  stays_awake_ = true;
  log_surface = game_.world().platform().canvas().create_surface(kLogWidth, kLogHeight);
}

void Ship::on_timer(int t) {
  if (t == 0) draw_sea_event(*this);
}

void Ship::update() {
  x = xstart + game_.g.CAMERAX;
  y = ystart + game_.g.CAMERAY;
  depth = -y - 2000;
  expedition_panel_input(*this);
  if (stat == 1) step_voyage();
  redraw_log(*this);
}

void Ship::depart(int row) {
  if (row < 0 || row >= static_cast<int>(kRoutes.size())) return;
  const Route& r = kRoutes[static_cast<std::size_t>(row)];
  core::SharedState& shared = *game_.controller;
  stat = 1;
  ship_route = 1;
  const double rum = load(r.rum, par ? par->prestige_exp_rum : 1, shared.rum);
  ship_rum += rum;
  shared.rum -= rum;
  const double gold = load(r.gold, par ? par->prestige_exp_gold : 1, shared.gold);
  ship_gold += gold;
  shared.gold -= gold;
  ship_time = 0;
  ship_dist = 0;
  event_log.clear();
  backing = 0;
  ship = {0};
  // Nothing of the last voyage's events carries over into this one.
  event = 0;
  event_order = -1;
  event_runner = 0;
  event_end = 0;
  next_event = 0;
  timer[0] = 20 * game_.rng().whole(10, 20);
}

void Ship::step_voyage() {
  ship_time += 1;
  if (event != 0)
    event_runner += 1;
  else
    event_runner = 0;
  if (event == 1 && ship_route == 1)
    port_call_step(*this);
  else if (event == 2)
    find_step(*this);
  else
    sail();
}

void Ship::advance_objective(double code, double amount) {
  // Objectives progress only on the ground being played, and the ship's only on the Island: elsewhere a
  // code of 600 or 700 means another objective (the Tropical ground's light-up is 600).
  if (par && game_.current() == par && par->objective.code == code) par->objective.amount -= amount;
}

void Ship::sail() {
  ship_dist += ship_route == 1 ? ship_speed : -ship_speed;
  advance_objective(grounds::objective_code(grounds::kind::kTravel), ship_speed);

  if (ship_route != 1 && ship_dist <= 0) {
    ship_dist = 0;
    stat = 2;
    event = 0;
    ship_cool = kMaintenanceFrames;
    // No event waits for the next voyage.
    timer[0] = -1;
    next_event = 0;
    for (std::size_t i = 1; i < ship.size(); ++i) add_item(game_.controller->inven, ship[i]);
  }

  const double need = ship_dist / ship_speed * kBurnPerFrame;
  const double burn = kBurnPerFrame * (par ? par->prestige_rum_eff : 1);
  if (ship_rum > need) {
    ship_speed = ship_true_speed;
    ship_rum -= burn;
  } else if (ship_rum > 0) {
    ship_speed = ship_true_speed;
    ship_rum -= burn;
    if (backing == 0) {
      log("Low amount of rums. Captain decide to end the expedition.##");
      ship_route = 0;
      backing = 1;
    }
  } else {
    ship_speed = ship_true_speed / 5;
    if (backing == 1) {
      log("Our of rums. Only one fifth of crews are working right now.##");
      backing = 2;
    }
  }

  if (next_event == 1 && ship_dist >= target) {
    event = 1;
    event_order = 1;
    next_event = 0;
  }
}

void Ship::draw_world(runtime::Canvas& canvas) {
  draw_ship_in_world(*this, canvas);
}

void Ship::draw_screen(runtime::Canvas& canvas) {
  draw_expedition_panel(*this, canvas);
}

void Ship::describe(runtime::FieldSink& out) const {
  kShipFields.describe(*this, out);
}

}  // namespace expeditions
