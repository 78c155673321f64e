// One running game with its services: random generator, save area, sprites, backend, room and context.
// The program, the tests, the soak and the benchmarks all drive the game through this.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "core/game.h"
#include "runtime/headless_platform.h"

namespace core {

// Clears the room's references and creates the game controller, which builds the rest.
void start_game_room(Game& game, runtime::World& world);

class GameSession {
 public:
  struct Config {
    std::filesystem::path save_dir;
    std::optional<std::uint64_t> seed;  // none: seeded from the clock
    bool durable = true;                // false skips the flushes to disk
    runtime::Size display{1920, 1080};
    bool title_first = false;  // the window opens on the title screen; headless runs start in the game room
  };

  // Runs headless; pass a platform to run on another backend (kept alive by the caller).
  explicit GameSession(const Config& config, runtime::Platform* platform = nullptr);
  ~GameSession();

  void set_script(const std::vector<runtime::PointerEvent>& events);
  // Runs one frame; false once the player has closed the window.
  bool step();
  void run(long frames);
  // Writes the game-wide files and those of every ground whose load has run, as the autosaves would, and
  // syncs them: the player closing the window keeps what the last seconds earned. Files that were never
  // read this run are left alone, so a window closed during start-up destroys nothing.
  void save_everything();

  Game& game() { return *game_; }
  runtime::World& world() { return *world_; }
  runtime::Random& random() { return random_; }
  runtime::SaveArea& saves() { return *saves_; }
  runtime::Platform& platform() { return *platform_; }
  long frames_run() const { return frame_; }

 private:
  runtime::Random random_;
  std::unique_ptr<runtime::SaveArea> saves_;
  runtime::SpriteRegistry sprites_;
  std::unique_ptr<runtime::HeadlessPlatform> headless_;
  runtime::Platform* platform_;
  std::unique_ptr<runtime::World> world_;
  std::unique_ptr<Game> game_;
  long frame_ = 0;
};

}  // namespace core
