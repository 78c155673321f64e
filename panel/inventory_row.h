// The inventory row: the held items rise from the bottom edge one after another, and the player drags one
// up out of the row and lets go to use it on the ground being played. It runs in the panel's screen draw,
// after the buttons and before the prestige view.
#pragma once

#include "core/game.h"
#include "runtime/canvas.h"

namespace panel {

class MapPanel;

// Frames the row takes to rise or sink, per item.
constexpr double kRowFramesPerItem = 8;

// Where item i of n stands once the row has come q of its way (0..1) in a window of ww by hh.
struct RowPlace {
  double x, y;
};
RowPlace row_place(int i, int n, double q, double ww, double hh);

// One frame of the row and the dragged item: their motion, the pointer, and their drawing.
void step_inventory_row(MapPanel& panel, core::Game& game, runtime::Canvas& canvas);

}  // namespace panel
