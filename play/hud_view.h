// The HUD over the play screen: resource bar, ground name, objective banner, bonus column, the map view's
// permit counter and the first-run tutorial. It only reads game state.
#pragma once

#include <string>

#include "core/game.h"
#include "runtime/canvas.h"

namespace play {

// What the Island's ship reports to the resource bar.
struct ShipFigures {
  double ship_dist = 0;
  double ship_rum = 0;
  double ship_gold = 0;
};

// The ship's figures as the HUD shows them.
ShipFigures ship_figures(const core::Game& game);

// The whole HUD, in window pixels; called by the game controller's screen draw.
void draw_hud(core::Game& game, runtime::Canvas& canvas);

// The reward row of the objective banner in glyph_m text: one "1" per permit, with a line break after every
// glyph whose index is a non-zero multiple of 7 (rows of 8, then 7, 7, ...).
std::string permit_glyph_text(double permits);

// An objective cooldown in frames as "{m}:{s}", neither part padded.
std::string cooldown_text(double frames);

}  // namespace play
