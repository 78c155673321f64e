// How the pause menu looks: the gear button over the game, and the menu and its help pages over a still
// picture of the ground in play, in the colours of the game's art.
#pragma once

#include <string>

#include "app/pause_menu.h"
#include "runtime/canvas.h"

namespace app {

struct MenuLook {
  bool effects = true, ambience = true, fullscreen = false;
  bool larger_text = false, high_contrast = false, calmer_days = false;
  double ground = -1;   // map index of the ground in play, -1 on the title screen
  double daylight = 1;  // the sky of the moment the game was paused
  std::string note;     // what the last export or import did, shown at the card's foot in place of the hint
  bool note_ok = true;
  bool still = false;  // the paused moment's picture is drawn already: the menu only veils it
  bool touch = false;  // the player plays by touch, where there is no Esc key to name
};

// Tells the layout report where the menu's rows, or the open help page, take a tap.
void report_menu_touch(runtime::Canvas& canvas, const PauseMenu& menu,
                       const std::vector<presentation::TextPage>& pages, double window_width,
                       double window_height);

void draw_gear(runtime::Canvas& canvas, double window_width, double window_height);
void draw_pause_menu(runtime::Canvas& canvas, const PauseMenu& menu, const MenuLook& look,
                     const std::vector<presentation::TextPage>& pages, double window_width,
                     double window_height);

}  // namespace app
