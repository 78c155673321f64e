// The game controller: the one entity that lives as long as the game room. It builds the room, owns the
// frame counter, permits, shared resources, inventory, tutorial counter and ambience, and autosaves the
// two game-wide files.
#pragma once

#include <vector>

#include "core/game.h"
#include "runtime/entity.h"

namespace core {

constexpr runtime::Colour kCashGreen = runtime::Colour::hex(0x1CAB00);
constexpr runtime::Colour kCashRed = runtime::Colour::hex(0xFF0000);
constexpr runtime::Colour kCashWhite = runtime::Colour::hex(0xFFFFFF);
constexpr runtime::Colour kSky = runtime::Colour::hex(0xB5EBFF);

// Shared water below this is short: the desert trickles 1 into it each day, its buildings sell at half,
// and the HUD shows the figure in red.
constexpr double kLowWater = 20;

class GameController final : public runtime::Entity {
 public:
  explicit GameController(Game& game) : Entity(runtime::UpdateGroup::controller), game_(game) {}

  void on_create() override;
  void update() override;
  void draw_world(runtime::Canvas& canvas) override;
  void draw_screen(runtime::Canvas& canvas) override;
  void describe(runtime::FieldSink& out) const override;

  // Writes "CoreFile.txt", "Inventory.txt" and then the ship's voyage file.
  void save_core();
  bool started() const { return timer[0] < 0; }

  // Shared resources and their displayed twins.
  double water = 100, water_show = 100;
  double gold = 0, gold_show = 0;
  double rum = 0, rum_show = 0;
  double copper = 0, copper_show = 0;
  double iron = 0, iron_show = 0;
  double energy = 0, energy_show = 0;
  double food = 0, food_show = 0;
  double popula = 0, popula_show = 0;
  double nuclear = 0, nuclear_show = 0;
  double PERMIT_SHOW = 0;

  runtime::Colour cash_color = kCashGreen;
  double color_timeout = 0;
  double object_complete = 0;
  double tutorial = 0;
  double ani_runner = 0;
  double time = 0;  // daylight factor, 0.2 to 1; night below presentation::kNightBelow
  std::vector<double> inven;

  // Audio.
  int FX = -1;
  int ambient = -1;
  double aud_move = 0;
  double FX_playing = -1;
  double vx = 0, vy = 0, vz = 0;
  double amb_play = 0;
  double amb_gain = 0;
  double amb_sound = 0;

 private:
  void create_world_map();
  void load_or_write_core();
  void load_or_write_inventory();
  void step_ambience();

  Game& game_;
};

}  // namespace core
