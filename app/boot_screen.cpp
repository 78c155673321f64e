// A press shows a ground and (re)starts a 100-frame wait; when it runs out, the game room starts.
#include "app/boot_screen.h"

#include "app/game_session.h"
#include "presentation/sprite_ids.h"

namespace app {

namespace {

constexpr double kWait = 100;

}  // namespace

void BootScreen::on_create() {
  sprite = static_cast<int>(presentation::Sprite::light_gradient);
}

void BootScreen::update() {
  if (!game_.pointer().pressed) return;
  sprite = static_cast<int>(presentation::Sprite::ground);
  x = 960;
  y = 540;
  timer[0] = kWait;
}

void BootScreen::on_timer(int t) {
  if (t != 0) return;
  core::Game& game = game_;
  world().restart([&game](runtime::World& w) { start_game_room(game, w); });
}

void BootScreen::draw_world(runtime::Canvas& canvas) {
  canvas.sprite(sprite, 0, x, y);
}

void start_boot_room(core::Game& game, runtime::World& world) {
  game.begin_room();
  // The splash fills the view from its top-left corner; the ground is centred on the view.
  world.create<BootScreen>(0, 0, game);
}

}  // namespace app
