// The prestige view's content: the progress bar, the current and next level, what the next level gives
// and the button that takes it. It is drawn into the panel's surface, which the panel lays over the play
// screen at (50, 150).
#pragma once

#include "runtime/canvas.h"
#include "runtime/entity.h"

namespace grounds {
class Ground;
}

namespace panel {

constexpr int kPrestigeSurfaceWidth = 1820, kPrestigeSurfaceHeight = 880;
constexpr double kPrestigeSurfaceX = 50, kPrestigeSurfaceY = 150;

// How far the ground's cash has come towards the next level's price, from 0 to 1.
double prestige_progress(const grounds::Ground& ground);

// Draws the content in surface pixels, for a window `window_width` wide.
// On a screen too low for the view (the UI scale of a small window), its rows close up so that the
// button, at its own height, still stands inside the window.
void draw_prestige_content(runtime::Canvas& canvas, const grounds::Ground& ground, double window_width,
                           double window_height = 1080);

// The backdrop the view lays over the play screen, in window pixels.
inline runtime::Box prestige_view_area(double window_width, double window_height) {
  return {50, 50, window_width - 50, window_height - 50};
}

// The button that takes the prestige, as the screen shows it.
runtime::Box prestige_take_button(double window_width, double window_height = 1080);
// Whether a point of the screen lies on the button as the screen shows it.
bool on_prestige_take_button(double x, double y, double window_width, double window_height = 1080);

}  // namespace panel
