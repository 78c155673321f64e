// The game-wide state that the game controller keeps and every room reads: the shared resources with their
// displayed twins, the permits shown, the cash colour, the inventory, the tutorial counter, the daylight
// factor and the ambience. It lives in the base so that the rooms read it without knowing the controller,
// which stands above them and builds them.
#pragma once

#include <vector>

#include "runtime/canvas.h"

namespace core {

constexpr runtime::Colour kCashGreen = runtime::Colour::hex(0x1CAB00);
constexpr runtime::Colour kCashRed = runtime::Colour::hex(0xFF0000);
constexpr runtime::Colour kCashWhite = runtime::Colour::hex(0xFFFFFF);

// Shared water below this is short: the desert trickles 1 into it each day, its buildings sell at half,
// and the HUD shows the figure in red.
constexpr double kLowWater = 20;

struct SharedState {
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
};

}  // namespace core
