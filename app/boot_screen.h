// The boot screen: a splash that waits for a press, shows a ground for 100 frames and then starts the game
// room. The program opens on the title screen; this one is kept as the quieter way in.
#pragma once

#include "core/game.h"
#include "runtime/entity.h"
#include "runtime/world.h"

namespace app {

class BootScreen final : public runtime::Entity {
 public:
  explicit BootScreen(core::Game& game) : game_(game) {}

  void on_create() override;
  void on_timer(int timer) override;
  void update() override;
  void draw_world(runtime::Canvas& canvas) override;

 private:
  core::Game& game_;
};

// Clears the room and puts up the boot screen.
void start_boot_room(core::Game& game, runtime::World& world);

}  // namespace app
