// One running game with its services: random generator, save area, sprites, backend, room and context.
// The program, the tests, the soak and the benchmarks all drive the game through this.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/focus_ring.h"
#include "app/pause_menu.h"
#include "app/progress_transfer.h"
#include "app/settings.h"
#include "core/game.h"
#include "runtime/headless_platform.h"
#include "runtime/sound_mix.h"
#include "runtime/still_picture.h"

namespace app {

// Clears the room's references and creates the game controller, which builds the rest.
void start_game_room(core::Game& game, runtime::World& world);

class GameSession {
 public:
  struct Config {
    std::filesystem::path save_dir;
    std::optional<std::uint64_t> seed;  // none: seeded from the clock
    bool durable = true;                // false skips the flushes to disk
    runtime::Size display{1920, 1080};
    bool title_first = false;  // the window opens on the title screen; headless runs start in the game room
    // Whether this copy holds the save folder's lock; only then are an earlier run's temporary files cleared.
    bool folder_locked = true;
  };

  // Runs headless; pass a platform to run on another backend (kept alive by the caller).
  explicit GameSession(const Config& config, runtime::Platform* platform = nullptr);
  ~GameSession();

  void set_script(const std::vector<runtime::PointerEvent>& events);
  // Runs one frame: of the game, or of the pause menu while it is open, in which the game stands still.
  // False once the player has closed the window or chosen Quit.
  bool step();
  void run(long frames);
  // Writes the game-wide files and those of every ground whose load has run, as the autosaves would, and
  // syncs them: the player closing the window keeps what the last seconds earned. Files that were never
  // read this run are left alone, so a window closed during start-up destroys nothing.
  void save_everything();
  // Writes the ground in play and the game-wide files and syncs them: what the session does at the end of
  // a frame that made progress (Game::progress_made).
  void save_progress();
  // What the program does when the player leaves, by the window's close button or the menu's Quit: saves
  // everything and keeps the settings with the window's place.
  void close();

  const PauseMenu& menu() const { return menu_; }
  const FocusRing& focus() const { return focus_; }
  const Settings& settings() const { return settings_; }
  // What the menu says the last export or import did.
  const std::string& transfer_note() const { return note_; }
  // The help pages: the first-run tutorial, then the level guide of the ground in play.
  std::vector<presentation::TextPage> help_pages() const;
  core::Game& game() { return *game_; }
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
  // The game's frames pass through it, so the pause menu can lay the paused moment's picture behind it.
  std::unique_ptr<runtime::StillPicture> still_;
  std::unique_ptr<runtime::World> world_;
  std::unique_ptr<core::Game> game_;
  std::unique_ptr<runtime::SoundMix> sound_;
  PauseMenu menu_;
  FocusRing focus_;
  Settings settings_, stored_;
  bool quit_ = false;
  // After the menu closes, the pointer that was down on it stays the menu's until it is lifted.
  bool swallow_pointer_ = false;
  long frame_ = 0;

  // Export and import of the progress: what the last one did, for the menu to show.
  std::string note_;
  bool note_ok_ = true;
  bool picking_ = false;                        // the page's file picker is open for an import
  std::optional<std::filesystem::path> ready_;  // what the next Import reads, as the menu says

  void apply_settings();
  // Works out this frame's UI scale (Game::ui) and gives the screen's size in its own units.
  runtime::Size screen_view();
  bool larger_text() const { return settings_.larger_text; }
  // The scale the pause menu is drawn at: the screen's, as far as its rows fit.
  core::UiScale menu_scale();
  // High contrast and the calmer sky, from the settings.
  void apply_seeing();
  void open_menu();
  void act(PauseMenu::Action action);
  void file_chosen(const std::filesystem::path& path);
  void import_from(const std::filesystem::path& path, bool keep_previous);
  void import_asked();
  void tell(const TransferNote& done);
  void store();
  void step_menu(const runtime::Pointer& pointer, const runtime::Keys& keys);
};

}  // namespace app
