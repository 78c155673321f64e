// A ground: one level of the world map with its estates, cash, objective, item bonuses, prestige state and
// its own pair of save files. It sets itself up in two steps (build, then load), runs the economy common to
// every ground each frame, and handles the taps on the world map.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/save_format.h"
#include "grounds/item_bonuses.h"
#include "grounds/objective_record.h"
#include "runtime/entity.h"

namespace estates {
class Estate;
class Mineshaft;
}  // namespace estates

namespace grounds {

// A ground's view state `animation`.
constexpr double kFresh = 1;  // never left nor entered: drawn as in play, but its type rules wait
constexpr double kInPlay = 0;
constexpr double kOnMap = 2;  // shown shrunk on the world map, whose taps are live
constexpr double kZoomingIn = 3;
// On the map or zooming in from it: the play screen's estates and labels take no part.
constexpr bool on_map_or_zooming(double animation) {
  return animation >= kOnMap;
}

class Ground;
// Sets the map panel's camera target so that the ground stands where the first ground stands at the start.
void ground_location(Ground& ground);

// The prestige multipliers, rebuilt from the saved level at every load.
struct PrestigeFactors {
  double prestige_start = 1, prestige_cheap = 1, prestige_speed = 1, prestige_water = 1, prestige_pump = 1,
         prestige_light = 1, prestige_rent = 1, prestige_rentrate = 1, prestige_icemelt = 1,
         prestige_life = 1, prestige_minerent = 1, prestige_minerate = 1, prestige_crop_p = 1,
         prestige_crop_w = 1, prestige_water_e = 1, prestige_crop_y = 1, prestige_special = 1,
         prestige_nuclear = 1, prestige_rum_eff = 1, prestige_exp_gold = 1, prestige_exp_rum = 1,
         prestige_trade = 1, prestige_exp_insu = 1;
  double prestige_effect = 0, prestige_protect = 0, prestige_waterre = 0, prestige_rapidrent = 0,
         prestige_permamelt = 0, prestige_double_special = 0;
};

// Whether saved values put the first ground (map index 0, built with bankruptcy line `bankrupt`) below any
// bankruptcy line it could have been saved under: a file the game never writes.
bool past_bankruptcy_line(double index, double bankrupt, const core::GroundValues& values,
                          const std::optional<std::vector<core::AssetValues>>& lines);

class Ground final : public runtime::Entity, public grounds::BonusPairs, public PrestigeFactors {
 public:
  explicit Ground(core::Game& game) : Entity(runtime::UpdateGroup::ground), game_(game) {}

  void on_create() override;
  void on_timer(int timer) override;
  void begin_update() override;
  void update() override;
  void draw_world(runtime::Canvas& canvas) override;
  void draw_screen(runtime::Canvas& canvas) override;
  void describe(runtime::FieldSink& out) const override;

  bool is_current() const { return game_.g.THEME == index; }
  bool built() const { return built_; }
  bool loaded() const { return loaded_; }
  // Writes "{index}Ground.txt" then "{index}Asset.txt"; does nothing until the load has read them.
  void save_scene();
  // The 26 values of "{index}Ground.txt", and reading them back.
  core::GroundValues saved_values() const;
  void restore(const core::GroundValues& values);
  core::Game& game() const { return game_; }
  // Draws a new objective from this ground's own type and level.
  void request_objective();

  // Identity, map and view.
  double index = 0;
  double unlock = 0;
  double perm = 0;
  double locationx = 0, locationy = 0;
  double animation = kFresh;
  double runner = 0;
  double scale = 1;
  double tutorial = 0;
  double dialog = 2;
  double ani_runner = 0;
  double showing_dialog = 0;
  std::string dialog_title, dialog_text;
  double brunner = 0;
  double birdd = 0;
  int unlock_emitter = -1;

  // Economy.
  double cash = 0;
  double cash_show = 0;
  double cirr_cash = 0;
  double bankrupt = 0;
  double previous = 0;
  double money = 0;
  double count_money = 0;
  double water = 0, water_show = 0;
  double water_use = 0;
  double special = 0;
  estates::Mineshaft* mineshaft = nullptr;  // Rocky mountain only

  // Objective.
  grounds::ObjectiveRecord objective;
  double objective_cool = 0;
  double reset = 0;

  // Bonus pairs that only the Gold mine's monuments write.
  double mine_bonus_value = 0, mine_bonus_durat = 0, perm_bonus_value = 0, perm_bonus_durat = 0;

  // Prestige.
  double prestige = 0;
  double prestige_require = 0;
  double prestige_obj = 0;

  // The estates in layout order.
  std::vector<estates::Estate*> asseti;

 private:
  void build_self();
  void load();
  bool past_bankruptcy_line(const core::GroundValues& values,
                            const std::optional<std::vector<core::AssetValues>>& lines) const {
    return grounds::past_bankruptcy_line(index, bankrupt, values, lines);
  }
  void count_down_bonuses();
  // Unlocks or enters this ground on a tap in its area on the map; true when it entered.
  bool map_tap();
  void test_bankruptcy();
  void step_zoom();

  core::Game& game_;
  bool built_ = false;
  bool loaded_ = false;
};

}  // namespace grounds
