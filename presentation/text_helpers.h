// Small shared text routines: the strict interval test of touch areas, thousands separators, the tutorial
// box and the area it covers.
#pragma once

#include <string>
#include <string_view>

#include "runtime/canvas.h"
#include "runtime/entity.h"

namespace presentation {

// 1 exactly when lo < v < hi.
inline bool in_range(double v, double lo, double hi) {
  return lo < v && v < hi;
}

// The text of a whole number of 0 or more with "," between groups of three digits.
std::string string_digit(double n);

// A tutorial box whose title has its top at y, unfolding by `ani_runner` frames; W is the window width.
void draw_text_box(runtime::Canvas& canvas, double window_width, std::string_view title,
                   std::string_view text, double y, double ani_runner);
// What that box covers at that step of its unfolding: from the title's top to the box's bottom, as wide
// as the wider of the two (the title alone before the box opens).
runtime::Box text_box_area(runtime::Canvas& canvas, double window_width, std::string_view title,
                           std::string_view text, double y, double ani_runner);

}  // namespace presentation
