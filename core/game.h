// The context every entity of the game room shares: the globals, the entities others reach by name, and
// the services of the runtime (random, pointer, saves, audio).
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "core/ui_scale.h"
#include "runtime/world.h"

namespace grounds {
class Ground;
}
namespace objectives {
class ObjectiveBanner;
}
namespace presentation {
class Hud;
}
namespace expeditions {
class Ship;
}

namespace core {

class RoomLinks;
struct PanelState;
struct SharedState;

constexpr int kMapGrounds = 10;
// A day of the game, in frames of TIME: the desert settles its water once a day, the water clock empties
// over one, and voyages are told in days.
constexpr double kDayFrames = 300;

struct Globals {
  double THEME = 0;                     // map index (= type) of the ground being played
  grounds::Ground* THEME_ID = nullptr;  // the ground being played
  double TIME = 0;                      // frames since the save was created
  double PERMIT = 100000;
  double CASH = 200;
  double WW = 1920, HH = 1080;  // window size in pixels
  double CAMERAX = 0, CAMERAY = 0;
};

class Game {
 public:
  explicit Game(runtime::World& world) : world_(world) {}

  runtime::World& world() { return world_; }
  runtime::Random& rng() { return world_.random(); }
  const runtime::Pointer& pointer() const { return world_.pointer(); }
  // The backend's audio, or what the session puts between (the player's sound switches).
  runtime::Audio& audio() { return audio_ ? *audio_ : world_.platform().audio(); }
  void use_audio(runtime::Audio& audio) { audio_ = &audio; }

  Globals g;
  // The game controller's shared state and the map panel's: each set by its entity when it is created.
  SharedState* controller = nullptr;
  PanelState* panel = nullptr;
  // The rooms' calls upward, set by the game controller before it builds the rooms.
  RoomLinks* links = nullptr;
  objectives::ObjectiveBanner* banner = nullptr;
  presentation::Hud* hud = nullptr;
  std::array<grounds::Ground*, kMapGrounds> map{};

  // How large the screen's elements are drawn this frame; WW and HH are the window in the screen's own
  // units, the picture's divided by the scale. The session sets it every frame.
  UiScale ui;
  // The sky's brightness swings less between noon and night (the daylight factor and its rules do not).
  bool calmer_days = false;
  // The pause menu's gear in window pixels, drawn over everything in the game room (nothing elsewhere):
  // the map's labels keep clear of it. The session sets it every frame.
  runtime::Box gear{0, 0, 0, 0};
  // The Island's ship, once the Island is built.
  expeditions::Ship* ship = nullptr;

  // The ground being played, or nullptr before the grounds exist.
  grounds::Ground* current() const { return g.THEME_ID; }

  // Save files go through here so that nothing is written once the whole game has been reset.
  bool write_save(std::string_view name, std::string_view text);
  // A purchase, a sale, a prestige or a completed objective: the session saves the ground in play and the
  // game-wide files at the end of the frame, so that no autosave's wait can lose it.
  void progress_made() { progress_made_ = true; }
  bool take_progress() { return std::exchange(progress_made_, false); }
  // Removes every save file and starts the game again from its first screen, after this frame.
  void reset_whole_game();
  bool resetting() const { return resetting_; }

  // What a reset starts: the game room when headless, the title screen in the window.
  std::function<void(runtime::World&)> first_screen;
  // Called by the room start: clears the references of the previous room.
  void begin_room();

 private:
  runtime::World& world_;
  runtime::Audio* audio_ = nullptr;
  bool resetting_ = false;
  bool progress_made_ = false;
};

// All save file names: the game-wide pair, each ground's pair, then the ship's voyage.
constexpr std::size_t kSaveFiles = 2 + 2 * kMapGrounds + 1;
std::array<std::string, kSaveFiles> all_save_names();

}  // namespace core
