// Joining the rooms: each upward call handed to the room whose rule it is.
#include "play/game_room_links.h"

#include "estates/estate_layout.h"
#include "estates/ground_estates.h"
#include "expeditions/ship.h"
#include "grounds/ground.h"
#include "objectives/objective_generation.h"
#include "objectives/objective_progress.h"
#include "objectives/objective_reward.h"
#include "play/game_controller.h"
#include "play/overlay_areas.h"

namespace play {

void GameRoomLinks::lay_out_estates(grounds::Ground& ground) {
  estates::build(ground);
}

std::vector<core::AssetValues> GameRoomLinks::estate_values(const grounds::Ground& ground) {
  // The `estates::` prefix is needed: the member has the same name and parameters, so an
  // unqualified call would find itself and recurse without end.
  return estates::estate_values(ground);
}

void GameRoomLinks::restore_estates(grounds::Ground& ground, const std::vector<core::AssetValues>& lines) {
  estates::restore_estates(ground, lines);
}

void GameRoomLinks::clear_estates_for_restart(grounds::Ground& ground) {
  estates::clear_estates_for_restart(ground);
}

void GameRoomLinks::add_mineshaft(grounds::Ground& ground) {
  estates::add_mineshaft(ground);
}

double GameRoomLinks::owned_worth(const grounds::Ground& ground, double start) {
  return estates::owned_worth(ground, start);
}

double GameRoomLinks::darkness(const grounds::Ground& ground) {
  return estates::darkness(ground);
}

double GameRoomLinks::rent_rate(const grounds::Ground& ground) {
  return estates::rent_rate(ground);
}

double GameRoomLinks::desert_pump_rate() {
  return estates::desert_pump_rate();
}

void GameRoomLinks::generate_objective(grounds::Ground& ground, int level, double rate_reach) {
  // The ground supplies its own objective, index and `prestige_obj`, while the random numbers come
  // from the game's one generator, which `on_create` seeds.
  objectives::generate_objective(ground.objective, ground.index, level, ground.prestige_obj, game_.rng(),
                                 rate_reach);
}

void GameRoomLinks::objective_complete() {
  objectives::objective_complete(game_);
}

void GameRoomLinks::progress_on_buy(estates::Estate& estate) {
  objectives::progress_on_buy(game_, estate);
}

void GameRoomLinks::progress_on_sell(estates::Estate& estate) {
  objectives::progress_on_sell(game_, estate);
}

void GameRoomLinks::load_voyage(const grounds::Ground& ground) {
  // The ship is tested first because `par` can't be read through null. The match is by address, so
  // a call for a ground other than the ship's own does nothing.
  if (game_.ship && game_.ship->par == &ground) game_.ship->load_voyage();
}

void GameRoomLinks::save_game_wide() {
  // Runs the same save as the autosave at frames 500, 1500 and so on. It needs `game_.controller`
  // set, which `on_create` does before it publishes these links. During a reset, a ship with
  // voyage text makes `save_core` skip the inventory and voyage pair.
  controller_of(game_).save_core();
}

std::vector<runtime::Box> GameRoomLinks::open_overlay_areas(runtime::Canvas& canvas) {
  // Without `play::` the name would find this one-parameter member and the call would not compile.
  return play::open_overlay_areas(game_, canvas);
}

void GameRoomLinks::want_estate_art(const grounds::Ground& ground, runtime::Canvas& canvas) {
  estates::want_estate_art(ground, canvas);
}

}  // namespace play
