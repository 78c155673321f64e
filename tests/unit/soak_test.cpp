// Soak: hours of seeded random tapping over every ground, then a whole state, readable saves and a relaunch.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "app/state_dump.h"
#include "core/save_format.h"
#include "core/voyage_format.h"
#include "expeditions/items.h"
#include "expeditions/ship.h"
#include "grounds/ground_catalogue.h"
#include "panel/map_panel.h"
#include "presentation/sprite_ids.h"
#include "test_session.h"

namespace {

using testing_support::GameTest;

constexpr long kDefaultFrames = 300000;
// Long enough for buildings to rise, trade and die on the ground being played before the next one.
constexpr long kFramesPerGround = 2500;

// TARROWMARK_SOAK_FRAMES shortens the run for slow builds (sanitizers); 0 when it is not a positive number.
long soak_frames() {
  const char* env = std::getenv("TARROWMARK_SOAK_FRAMES");
  if (env == nullptr || *env == '\0') return kDefaultFrames;
  char* end = nullptr;
  const long n = std::strtol(env, &end, 10);
  return *end == '\0' && n > 0 ? n : 0;
}

// A seeded player's hand: now and then a press, mostly on a building of the ground being played, sometimes
// on a control (the prestige view and its button, the inventory row and its items dragged up, the Island's
// ship and its routes), sometimes anywhere; most presses are quick taps, some are long holds or drags.
class RandomHand {
 public:
  explicit RandomHand(std::uint64_t seed) : rng_(seed) {}

  std::vector<runtime::PointerEvent> events_for(long frame, const core::Game& game) {
    using runtime::PointerAction;
    if (down_for_ > 0) {
      --down_for_;
      // A drag moves a tenth of the way to its end each frame.
      x_ += (to_x_ - x_) * 0.1;
      y_ += (to_y_ - y_) * 0.1;
      return {{frame, down_for_ == 0 ? PointerAction::release : PointerAction::hold, x_, y_}};
    }
    if (!chance(1, 20)) return {};
    const grounds::Ground* played = game.current();
    if (played && !played->asseti.empty() && chance(16, 20)) {
      const estates::Estate& e = choose_estate(*played);
      x_ = e.x;
      y_ = e.y - 60;
    } else if (chance(1, 2)) {
      choose_control(game);
      to_x_ = x_;
      to_y_ = y_;
      if (chance(1, 3)) {
        // Up out of the bottom strip, as an item is dragged to be used.
        to_y_ = y_ - 400;
        down_for_ = 30;
        return {{frame, PointerAction::press, x_, y_}};
      }
    } else {
      x_ = std::uniform_real_distribution<double>(0, 1920)(rng_);
      y_ = std::uniform_real_distribution<double>(0, 1080)(rng_);
    }
    to_x_ = x_;
    to_y_ = y_;
    down_for_ = chance(4, 5) ? 1 : 2 + static_cast<long>(pick(90));
    return {{frame, PointerAction::press, x_, y_}};
  }

 private:
  bool chance(int in, int out) { return std::uniform_int_distribution<int>(1, out)(rng_) <= in; }
  std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_); }

  // Half the taps go to what the hand owns: a player sells before the buildings reach the end of their life,
  // and a hand that only bought would soon lose the first ground's small stake.
  const estates::Estate& choose_estate(const grounds::Ground& g) {
    owned_.clear();
    for (const estates::Estate* e : g.asseti)
      if (e->owner != 0) owned_.push_back(e);
    if (!owned_.empty() && chance(1, 2)) return *owned_[pick(owned_.size())];
    return *g.asseti[pick(g.asseti.size())];
  }

  void choose_control(const core::Game& game) {
    struct Point {
      double x, y;
    };
    std::vector<Point> points = {{100, 1050}, {960, 1050},  {960, 900},
                                 {760, 1040}, {1160, 1040}, {960, 1040}};
    if (const expeditions::Ship* ship = game.ship) {
      points.push_back({ship->x, ship->y - 30});
      for (int row = 0; row < 3; ++row) points.push_back({ship->x, ship->y - 500 + 45 + 140 * row + 60});
    }
    const Point& p = points[pick(points.size())];
    x_ = p.x;
    y_ = p.y;
  }

  std::mt19937_64 rng_;
  std::vector<const estates::Estate*> owned_;
  long down_for_ = 0;  // frames until the release; 0 while the pointer is up
  double x_ = 0, y_ = 0;
  double to_x_ = 0, to_y_ = 0;  // where a drag ends
};

bool all_grounds_exist(const core::Game& game) {
  for (const grounds::Ground* g : game.map)
    if (g == nullptr) return false;
  return true;
}

bool all_grounds_loaded(const core::Game& game) {
  for (const grounds::Ground* g : game.map)
    if (g == nullptr || !g->loaded()) return false;
  return true;
}

void unlock_every_ground(core::Game& game) {
  for (grounds::Ground* g : game.map) g->unlock = 1;
}

double worth(const grounds::Ground& g) {
  double sum = g.cash;
  for (const estates::Estate* e : g.asseti)
    if (e->owner != 0) sum += e->real_price;
  return sum;
}

// Enters a ground as a tap on the map would: every entity wakes, the camera glides to the ground and what
// then lies off screen sleeps, so that the grounds left behind stand still as they do in play.
void play_ground(core::Game& game, int index) {
  grounds::Ground& ground = *game.map[static_cast<std::size_t>(index)];
  // A ground left below its bankruptcy line would fall again the frame it is entered; a fresh stake keeps
  // it in play.
  if (worth(ground) < ground.bankrupt) ground.cash = grounds::ground_start_values(index)->cash;
  game.world().wake_all();
  game.g.THEME = index;
  ground.animation = 0;
  game.panel->stat = 0;
  grounds::ground_location(ground);
  game.panel->move_camera = 1;
}

void expect_saves_readable(const runtime::SaveArea& saves, const core::Game& game) {
  for (const std::string& name : core::all_save_names()) {
    EXPECT_FALSE(saves.exists(name + ".bad")) << name << " was found damaged during the run";
    auto text = saves.read(name);
    ASSERT_TRUE(text) << name << " is missing";
    bool readable = false;
    if (name == "CoreFile.txt") {
      readable = core::parse_core(*text).has_value();
    } else if (name == "Inventory.txt") {
      readable = core::parse_inventory(*text).has_value();
    } else if (name == core::kVoyageFile) {
      readable = core::parse_voyage(*text).has_value();
    } else {
      const std::size_t index = static_cast<std::size_t>(std::stoi(name));
      if (name.ends_with("Ground.txt")) {
        readable = core::parse_ground(*text).has_value();
      } else {
        readable =
            core::parse_assets(*text, game.map[index]->asseti.size(), [](double n) {
              return n == std::floor(n) && (n == -1 || presentation::is_estate_sprite(static_cast<int>(n)));
            }).has_value();
      }
    }
    EXPECT_TRUE(readable) << name << ":\n" << *text;
  }
}

class Soak : public GameTest {};

TEST_F(Soak, RandomTappingOverEveryGroundKeepsTheGameWhole) {
  const long frames = soak_frames();
  ASSERT_GT(frames, 0) << "TARROWMARK_SOAK_FRAMES must be a positive whole number";
  app::GameSession& s = launch(2024);
  RandomHand hand(99);
  bool unlock_pending = true;
  double last_time = 0;
  int whole_game_resets = 0;
  int played = 0;
  std::array<bool, core::kMapGrounds> traded{};  // an estate of the ground was seen owned
  std::array<int, core::kMapGrounds> stints{};   // whole turns the ground was played
  int prestiges = 0, items_used = 0, voyages = 0;
  for (long f = 1; f <= frames; ++f) {
    core::Game& game = s.game();
    ASSERT_TRUE(all_grounds_exist(game)) << "frame " << f;
    if (game.g.TIME < last_time) {
      ++whole_game_resets;
      unlock_pending = true;
      played = 0;
    }
    last_time = game.g.TIME;
    for (std::size_t i = 0; i < traded.size(); ++i)
      for (const estates::Estate* e : game.map[i]->asseti) traded[i] = traded[i] || e->owner != 0;
    // Unlocking waits for the loads, which would read the locks back from the files.
    if (all_grounds_loaded(game)) {
      if (unlock_pending) unlock_every_ground(game);
      unlock_pending = false;
      if (f % kFramesPerGround == 0) {
        // Grounds locked by bankruptcy meanwhile are opened again so that every ground stays in play.
        unlock_every_ground(game);
        ++stints[static_cast<std::size_t>(played)];
        played = (played + 1) % core::kMapGrounds;
        play_ground(game, played);
        // Windfalls, so that the hand meets the prestige view, the inventory row and the ship at work.
        grounds::Ground& entered = *game.map[static_cast<std::size_t>(played)];
        if ((f / kFramesPerGround) % 3 == 0)
          entered.cash = std::max(entered.cash, 1.5 * entered.prestige_require);
        expeditions::add_item(game.controller->inven, 1 + static_cast<double>(f % 15));
        if (played == 9) game.controller->rum = std::max(game.controller->rum, 2500.0);
      }
    }
    const double prestige_before = game.map[static_cast<std::size_t>(played)]->prestige;
    const std::size_t items_before = game.controller->inven.size();
    const double ship_before = game.ship ? game.ship->stat : 0;
    s.set_script(hand.events_for(s.frames_run() + 1, game));
    // A pause menu opened by a stray tap on the gear is left at once (Esc), as a player back to play would:
    // its rows would export, import or quit.
    if (s.menu().open())
      dynamic_cast<runtime::HeadlessPlatform&>(s.platform())
          .press_keys_at(s.frames_run() + 1, {.escape = true});
    s.step();
    if (&s.game() == &game && game.map[static_cast<std::size_t>(played)]) {
      prestiges += game.map[static_cast<std::size_t>(played)]->prestige > prestige_before;
      items_used += game.controller->inven.size() < items_before;
      voyages += game.ship && ship_before == 0 && game.ship->stat == 1;
    }
  }
  // Hands off until the grounds have loaded and the played one has autosaved, so that the files are whole
  // even when the run ended just after a whole-game reset.
  s.set_script({});
  run(70);
  std::cout << "[ soak     ] " << frames << " frames, " << whole_game_resets << " whole-game resets, "
            << prestiges << " prestiges, " << items_used << " items used, " << voyages << " voyages\n";
  EXPECT_LE(whole_game_resets, frames / 30000 + 1) << "the random hand went bankrupt on the first ground";

  for (std::size_t i = 0; i < traded.size(); ++i)
    EXPECT_TRUE(traded[i] || stints[i] == 0) << "no purchase in " << stints[i] << " turns on ground " << i;
  ASSERT_TRUE(all_grounds_loaded(game()));
  for (const auto& [path, value] : app::flat_state(game())) {
    if (const double* v = std::get_if<double>(&value)) {
      EXPECT_TRUE(std::isfinite(*v)) << path << " = " << *v;
    }
  }
  expect_saves_readable(session->saves(), game());

  const auto core_file = core::parse_core(*session->saves().read("CoreFile.txt"));
  const auto ground0_file = core::parse_ground(*session->saves().read("0Ground.txt"));
  ASSERT_TRUE(core_file && ground0_file);
  launch(2024);
  EXPECT_EQ(game().g.TIME, (*core_file)[1]);
  EXPECT_EQ(game().g.PERMIT, (*core_file)[2]);
  run(5);
  ASSERT_TRUE(all_grounds_loaded(game()));
  EXPECT_EQ(ground(0).cash, (*ground0_file)[5]);
}

}  // namespace
