// An estate: one building site of a ground and the game's market. A building rises with a random type and
// price, its price drifts by a trend, the player buys and sells it, and it is demolished and rebuilt.
#pragma once

#include <array>
#include <string>

#include "core/game.h"
#include "core/save_format.h"
#include "runtime/entity.h"

namespace grounds {
class Ground;
}

namespace estates {

// An estate's `stat`: what stands on its site. The rules ask only whether the site is empty.
constexpr double kEmptySite = 0;
constexpr double kStanding = 1;  // a building stands
constexpr double kBought = 2;    // a building stands and was bought by a tap

// An estate's `owner`; any value but kVacant counts as owned.
constexpr double kVacant = 0;
constexpr double kOwned = 1;
constexpr double kGoldHold = 2;  // Gold mine: held for its gold

// An estate's `animation`: which way its building sequence plays.
constexpr double kStill = 0;
constexpr double kConstructing = 1;
constexpr double kDemolishing = -1;

constexpr runtime::Colour kOwnedGreen = runtime::Colour::hex(0x1CAB00);

class Estate final : public runtime::Entity {
 public:
  explicit Estate(core::Game& game) : Entity(runtime::UpdateGroup::estate), game_(game) {}

  void on_create() override;
  void begin_update() override;
  void on_timer(int timer) override;
  void update() override;
  void end_update() override;
  void draw_world(runtime::Canvas& canvas) override;
  void describe(runtime::FieldSink& out) const override;

  // The 23 values of a line of "{index}Asset.txt", and reading them back.
  core::AssetValues saved_values() const;
  void restore(const core::AssetValues& values);

  grounds::Ground& ground() const { return *par; }
  core::Game& game() const { return game_; }
  bool played() const { return index == game_.g.THEME; }
  bool owned() const { return owner != kVacant; }

  // Placement.
  double index = 0;
  grounds::Ground* par = nullptr;
  double order = 0;

  // What stands on the site.
  double stat = kEmptySite;
  double type = 0;
  double animation = kStill;
  double estate_scale = 1;
  double min_cost = 0, max_cost = 0, increment = 2;
  double level = 1;

  // Market.
  double trend = 0;
  double price = 0;
  double real_price = 0;
  double changed_price = 0;
  double cost = 0;
  double profit = 0;
  double runner = 0;
  double refresh = 30;
  double refresh_random = 0;
  double price_refresh = 30;
  double multiplier = 1, rise_multiplier = 1, drop_multiplier = 1;

  // Ownership and input.
  double owner = kVacant;
  double hold = 0;
  double count = 0;
  double buildblock = 0;
  double lifespan = 1;
  int place_emitter = -1;

  // Ground-type rule fields.
  double water = 0;
  double water_max = 250;
  double darkness = 0;
  double rent = 0;
  double rental = 0;
  double water_usage = 0, water_power = 0, intensity = 0, nuclear = 0, ferment = 0;
  double crop = 0;
  double growth = 0;
  std::string crop_name;
  double crop_yield = 0, crop_price = 0, crop_growh = 0, crop_cost = 0, crop_food = 0;

  // Starts the demolition sequence; the site is empty once it is drawn back at frame 0.
  void demolish() { animation = kDemolishing; }

 private:
  void set_refresh();
  void build_building();
  void apply_catalogue();
  void draw_trend();
  void end_lifespan();
  void refresh_price();
  void take_input();
  void buy();
  void sell();
  void step_sequence();
  void arm_rebuild_if_forgotten();

  core::Game& game_;
};

}  // namespace estates
