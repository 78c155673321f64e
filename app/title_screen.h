// The title screen, which opens the program in the window and to which the whole-game reset returns:
// the game's name, a ground of the world map and passing birds, until a press starts the game room.
#pragma once

#include "core/game.h"
#include "runtime/entity.h"
#include "runtime/world.h"

namespace app {

class TitleScreen final : public runtime::Entity {
 public:
  explicit TitleScreen(core::Game& game) : game_(game) {}

  void on_create() override;
  void on_timer(int timer) override;
  void update() override;
  void draw_world(runtime::Canvas& canvas) override;
  void draw_screen(runtime::Canvas& canvas) override;

  double sub = 0;  // the frame of `ground` and `map` shown

 private:
  void send_flock();

  core::Game& game_;
};

// Clears the room and puts up the title screen.
void start_title_room(core::Game& game, runtime::World& world);

}  // namespace app
