// How large the screen's elements (HUD, labels, buttons, menus) are drawn for a window of a given size: the
// world keeps its 1920 by 1080 view, while on a small window the elements grow until their text and touch
// areas stay readable and touchable in the window's own pixels (CSS pixels in the browser).
#pragma once

#include <algorithm>

#include "runtime/canvas.h"
#include "runtime/entity.h"
#include "runtime/platform.h"

namespace core {

// The least size of a text and of a touch area in the window's own pixels; a text a little above the usual
// 12 so that rounding never takes it below.
constexpr double kLeastTextPixels = 12.5;
constexpr double kLeastTouchPixels = 44;
// The HUD's body text (font m) is this many picture units: the scale is the one that brings it to the
// least size. Smaller fonts are brought up to it on their own (Canvas::set_ui_scale).
constexpr double kBodyTextUnits = 26;
// How much larger "Larger text" draws everything on the screen.
constexpr double kLargerText = 1.3;

struct UiScale {
  double scale = 1;            // screen elements drawn this many times their size
  double least_text = 0;       // no text on the screen smaller than this, in picture units
  double least_touch = 0;      // no touch area narrower or lower than this, in the screen's own units
  double window_per_unit = 1;  // the window's pixels per picture unit
};

inline UiScale ui_scale_for(runtime::Size window_pixels, bool larger_text) {
  UiScale u;
  const double per_unit = std::min(window_pixels.width / 1920, window_pixels.height / 1080);
  if (!(per_unit > 0)) return u;
  u.window_per_unit = per_unit;
  u.scale = std::max(1.0, kLeastTextPixels / (kBodyTextUnits * per_unit)) * (larger_text ? kLargerText : 1);
  u.least_text = kLeastTextPixels / per_unit * (larger_text ? kLargerText : 1);
  u.least_touch = kLeastTouchPixels / per_unit / u.scale;
  return u;
}

// A touch area grown about its centre to at least the least touch size; one already as large is kept.
inline runtime::Box touchable(runtime::Box b, double least) {
  const double grow_x = std::max(0.0, least - (b.right - b.left)) / 2;
  const double grow_y = std::max(0.0, least - (b.bottom - b.top)) / 2;
  return {b.left - grow_x, b.top - grow_y, b.right + grow_x, b.bottom + grow_y};
}

// Draws on the canvas at the UI scale for as long as it lives.
class ScreenScale {
 public:
  ScreenScale(runtime::Canvas& canvas, const UiScale& ui) : canvas_(canvas) {
    canvas_.set_ui_scale(ui.scale, ui.least_text);
  }
  ~ScreenScale() { canvas_.set_ui_scale(1, 0); }
  ScreenScale(const ScreenScale&) = delete;
  ScreenScale& operator=(const ScreenScale&) = delete;

 private:
  runtime::Canvas& canvas_;
};

}  // namespace core
