// Wiring of one game run.
#include "core/game_session.h"

#include "core/game_controller.h"
#include "core/title_screen.h"
#include "grounds/ground.h"
#include "presentation/sprite_catalogue.h"

namespace core {

// Assembles the services of one run, each before those that hold a reference to it, and then
// drives the run a frame at a time. The chosen first screen is stored in the game, so a reset
// starts the same room that the constructor did. Stepping ends when the platform refuses a frame;
// saving on demand is a separate call.
void start_game_room(Game& game, runtime::World& world) {
  game.begin_room();
  world.create<GameController>(0, 0, game);
}

GameSession::GameSession(const Config& config, runtime::Platform* platform)
    : saves_(std::make_unique<runtime::SaveArea>(config.save_dir, config.durable)) {
  if (config.seed) {
    random_.fix_seed(*config.seed);
  } else {
    random_.randomize();
  }
  presentation::define_sprites(sprites_);
  if (!platform) {
    // The session owns the platform it makes here; one passed in is only pointed to, and leaves
    // headless_ null, so set_script then does nothing.
    headless_ = std::make_unique<runtime::HeadlessPlatform>(config.display);
    platform = headless_.get();
  }
  platform_ = platform;
  world_ = std::make_unique<runtime::World>(*platform_, random_, *saves_, sprites_);
  game_ = std::make_unique<Game>(*world_);
  if (config.title_first) {
    game_->first_screen = [this](runtime::World& w) { start_title_room(*game_, w); };
  } else {
    game_->first_screen = [this](runtime::World& w) { start_game_room(*game_, w); };
  }
  // Comes last because the stored function dereferences game_ as soon as it is called.
  world_->start(game_->first_screen);
}

GameSession::~GameSession() = default;

void GameSession::set_script(const std::vector<runtime::PointerEvent>& events) {
  if (headless_) headless_->set_script(events);
}

bool GameSession::step() {
  ++frame_;
  if (!platform_->begin_frame(frame_)) return false;
  world_->step(platform_->pointer());
  platform_->end_frame();
  return true;
}

void GameSession::run(long frames) {
  for (long i = 0; i < frames; ++i)
    if (!step()) return;
}

void GameSession::save_everything() {
  Game& game = *game_;
  // The controller is null until the room has created it, and save_core is called through it.
  if (game.resetting() || !game.controller) return;
  for (grounds::Ground* ground : game.map)
    if (ground && ground->loaded()) ground->save_scene();
  game.controller->save_core();
  saves_->sync_pending();
}

}  // namespace core
