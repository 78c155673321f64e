// The tutorial texts and their box.
#include "presentation/tutorial_pages.h"

#include <array>
#include <cmath>

#include "presentation/text_helpers.h"

namespace presentation {

namespace {

// The index is the tutorial counter, so the order here is the order of showing. tutorial_page
// tests the counter against kTutorialPages and not against this array's size: the two must change
// together, or the index could run past the end.
constexpr std::array<TextPage, 5> kPages{{
    {"Tarrowmark",
     "Welcome to Tarrowmark! This game is all about buying and selling estates for the most profit. The "
     "panel at the top shows your current resources.##Apart from cash, many resources are shared by all "
     "levels. Your current objective stands at the top right corner. Completing it gives you permits, "
     "which you spend to unlock new levels."},
    {"Buying estate",
     "An estate is either vacant or owned: a grey estate is vacant, a green one is yours.##Tap a vacant "
     "estate to buy it, if you have enough money. Tap an estate you own to sell it."},
    {"Knowing estate",
     "Every estate shows its cost at its bottom. The colour of the cost tells its trend: green is rising, "
     "orange is unchanged and red is falling.##An estate whose cost falls to 0 is demolished, and estates "
     "also demolish themselves after some time."},
    {"Objective",
     "New levels are unlocked with permits, which you earn by completing objectives. The objective is "
     "written at the top right corner, and tapping that corner generates a new objective.#The number of "
     "circles shows how many permits the objective pays."},
    {"Prestige",
     "Once all estates of a level are unlocked and you have a certain amount of money, you can prestige. "
     "Prestige resets the level and gives special bonuses, such as more permits from objectives."},
}};

}  // namespace

// The pointer leads into constant data that lives as long as the program, so callers may keep it
// and never free it.
const TextPage* tutorial_page(double tutorial) {
  // Written as a negated range so that NaN, which fails every comparison, is turned away too. The
  // range is settled before the cast below, which is undefined for a negative or too large double.
  // 4 gives the last page; 5 and 2.5 give none.
  if (!(tutorial >= 0 && tutorial < kTutorialPages) || tutorial != std::floor(tutorial)) return nullptr;
  return &kPages[static_cast<std::size_t>(tutorial)];
}

void draw_tutorial(runtime::Canvas& canvas, double window_width, double tutorial, double ani_runner) {
  if (const TextPage* page = tutorial_page(tutorial))
    draw_text_box(canvas, window_width, page->title, page->body, kTutorialBoxTop, ani_runner);
}

// Uses the same page, top and text box rules as draw_tutorial, so it matches the drawn box only
// when given the same width, counter and ani_runner. Boxes already in the list stay.
void tutorial_area(runtime::Canvas& canvas, double window_width, double tutorial, double ani_runner,
                   std::vector<runtime::Box>& areas) {
  if (const TextPage* page = tutorial_page(tutorial))
    areas.push_back(
        text_box_area(canvas, window_width, page->title, page->body, kTutorialBoxTop, ani_runner));
}

}  // namespace presentation
