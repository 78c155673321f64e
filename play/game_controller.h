// The game controller: the one entity that lives as long as the game room. It builds the room, owns the
// frame counter, permits, shared resources, inventory, tutorial counter and ambience, and autosaves the
// two game-wide files.
#pragma once

#include "core/game.h"
#include "core/shared_state.h"
#include "play/game_room_links.h"
#include "runtime/entity.h"

namespace play {

constexpr runtime::Colour kSky = runtime::Colour::hex(0xB5EBFF);

class GameController final : public runtime::Entity, public core::SharedState {
 public:
  explicit GameController(core::Game& game)
      : Entity(runtime::UpdateGroup::controller), game_(game), links_(game) {}

  void on_create() override;
  void update() override;
  void draw_world(runtime::Canvas& canvas) override;
  void draw_screen(runtime::Canvas& canvas) override;
  void describe(runtime::FieldSink& out) const override;

  // Writes "CoreFile.txt", "Inventory.txt" and then the ship's voyage file.
  void save_core();
  bool started() const { return timer[0] < 0; }
  core::Game& game() const { return game_; }

 private:
  void create_world_map();
  void load_or_write_core();
  void load_or_write_inventory();
  void step_ambience();

  core::Game& game_;
  GameRoomLinks links_;
};

// The controller behind the game's shared state, for what stands above the rooms (the dump, the session).
inline GameController& controller_of(const core::Game& game) {
  return static_cast<GameController&>(*game.controller);
}

}  // namespace play
