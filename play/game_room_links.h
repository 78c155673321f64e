// The game room's answers to the calls that go up the house (core/room_links.h): each forwards to the room
// that owns the rule, so the rules stay in their rooms and this file only joins them.
#pragma once

#include "core/game.h"
#include "core/room_links.h"

namespace play {

class GameRoomLinks final : public core::RoomLinks {
 public:
  explicit GameRoomLinks(core::Game& game) : game_(game) {}

  void lay_out_estates(grounds::Ground& ground) override;
  std::vector<core::AssetValues> estate_values(const grounds::Ground& ground) override;
  void restore_estates(grounds::Ground& ground, const std::vector<core::AssetValues>& lines) override;
  void clear_estates_for_restart(grounds::Ground& ground) override;
  void add_mineshaft(grounds::Ground& ground) override;
  double owned_worth(const grounds::Ground& ground, double start) override;
  double darkness(const grounds::Ground& ground) override;
  double rent_rate(const grounds::Ground& ground) override;
  double desert_pump_rate() override;

  void generate_objective(grounds::Ground& ground, int level, double rate_reach) override;
  void objective_complete() override;
  void progress_on_buy(estates::Estate& estate) override;
  void progress_on_sell(estates::Estate& estate) override;

  void load_voyage(const grounds::Ground& ground) override;
  void save_game_wide() override;
  std::vector<runtime::Box> open_overlay_areas(runtime::Canvas& canvas) override;
  void want_estate_art(const grounds::Ground& ground, runtime::Canvas& canvas) override;

 private:
  core::Game& game_;
};

}  // namespace play
