// The five pages of the first-run tutorial, shown one per press until the player has read them all.
#pragma once

#include <string_view>
#include <vector>

#include "runtime/canvas.h"
#include "runtime/entity.h"

namespace presentation {

struct TextPage {
  std::string_view title;
  std::string_view body;  // '#' breaks a line, "##" leaves a blank one
};

constexpr double kTutorialPages = 5;
constexpr double kTutorialBoxTop = 128;

// The page for a tutorial counter of 0 to 4; nothing once the tutorial is done.
const TextPage* tutorial_page(double tutorial);

// The page of the counter, unfolding by `ani_runner`; nothing at 5 or more.
void draw_tutorial(runtime::Canvas& canvas, double window_width, double tutorial, double ani_runner);
// Adds what that page covers to `areas`.
void tutorial_area(runtime::Canvas& canvas, double window_width, double tutorial, double ani_runner,
                   std::vector<runtime::Box>& areas);

}  // namespace presentation
