// Flock timing, formation and sound; a bird leaves once it has flown across the room and out of it, and the
// first to leave stops the flock's sound.
#include "grounds/bird_flock.h"

#include "core/shared_state.h"
#include "grounds/ground.h"
#include "presentation/sound_ids.h"
#include "presentation/sprite_ids.h"
#include "runtime/world.h"

namespace grounds {

namespace {

// Flocks start outside the room and fly in. A bird that has not come in after this long (about twice the
// time to cross the room from the furthest start) never will, and may go.
constexpr double kBirdLifetime = 450;
// Birds fly over everything in the world: in front of the grounds, their buildings and the ship.
constexpr double kBirdDepth = -100000;

}  // namespace

void Bird::on_create() {
  sprite = static_cast<int>(presentation::Sprite::bird);
  frame_speed = 1;
  timer[0] = kBirdLifetime;
  kill = 0;
  depth = kBirdDepth;
}

void Bird::on_timer(int t) {
  if (t == 0) kill = 1;
}

void Bird::update() {
  if (kill == 0 && !runtime::World::wholly_outside_room(box())) kill = 1;
}

void Bird::draw_world(runtime::Canvas& canvas) {
  canvas.sprite(sprite, frame, x, y, scale_x, scale_y, 0, runtime::kWhite, 1);
}

void Bird::outside_room() {
  if (kill != 1) return;
  if (game_ && game_->controller) {
    core::SharedState& c = *game_->controller;
    c.aud_move = 0;
    game_->audio().stop(c.FX_playing);
  }
  world().destroy(*this);
}

void step_bird_flock(Ground& ground) {
  core::Game& game = ground.game();
  runtime::Random& rng = game.rng();
  ground.brunner += 1;
  if (ground.brunner < ground.birdd) return;
  ground.birdd = rng.whole(300, 600);
  ground.brunner = 0;

  const double side = rng.choose({-1.0, 1.0});
  double sx, sy, dir;
  if (side == 1) {
    sx = -200 - rng.whole(0, 200);
    sy = 1000 + rng.whole(0, 300);
    dir = 30;
  } else {
    sx = 1920 + 200 + rng.whole(0, 200);
    sy = 1000 + rng.whole(0, 300);
    dir = 150;
  }
  for (int i = 0; i < rng.whole(3, 5); ++i) {
    for (int b = 0; b < i; ++b) {
      auto& bird = game.world().create<Bird>(sx + rng.whole(-200, 200), sy + rng.whole(-200, 200), &game);
      bird.speed = 15;
      bird.direction = dir;
      bird.index = ground.index;
      if (side == -1) bird.scale_x = -1;
    }
  }

  core::SharedState& c = *game.controller;
  runtime::Audio& audio = game.audio();
  audio.emitter_pitch(c.FX, 0.8 + rng.real(0.4));
  audio.emitter_gain(c.FX, 0.8 + rng.real(0.2));
  c.FX_playing = audio.play_on(c.FX, presentation::sound_id(presentation::Sound::flock), true);
  audio.emitter_position(c.FX, sx, sy, 0);
  c.aud_move = 1;
  c.vx = 15 * side;
  c.vy = -15;
  c.vz = 0;
}

}  // namespace grounds
