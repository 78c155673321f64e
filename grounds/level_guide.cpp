// The guide pages of every ground, keyed by map index and page.
#include "grounds/level_guide.h"

#include <array>

#include "grounds/ground_catalogue.h"

namespace grounds {

namespace {

// Ties one page to the ground and the press at which it shows. The pair of map_index and tutorial
// is the key, so no two entries may share both: guide_page returns the first match and a second
// one would stay hidden.
struct GuideEntry {
  double map_index;
  // Counts from 1 within a ground and runs without gaps, as in 1, 2, 3 for map index 9. A gap
  // would leave a press with no page to show.
  double tutorial;
  presentation::TextPage page;
};

// The size is written out and has to follow the number of entries. A thirteenth entry without
// raising it fails to compile, while a size too large adds zero-filled entries, whose key of 0 and
// 0 would match a lookup for ground 0 at counter 0.
constexpr std::array<GuideEntry, 12> kGuide{{
    {1,
     1,
     {"Dry desert",
      "The desert is dry, hot and lifeless, and its estates cannot live without water.##Buy water pumps to "
      "raise the water supply. An estate without water turns light brown and pays only half its cost."}},
    {2,
     1,
     {"Tropical land",
      "This land is dark and damp. At night the cost of a tropical estate always falls.##Buy a light source "
      "to stop the fall."}},
    {3,
     1,
     {"Mountain",
      "Thousands of tourists come here every day, so rent is the way to earn.##On this level money comes "
      "only from rent, and the cost of a building keeps falling once you own it."}},
    {4,
     1,
     {"Glacier",
      "Ice is the only currency of this level, and you need it to own buildings.##By day the sunlight "
      "melts your ice over time."}},
    {5,
     1,
     {"Rocky mountain",
      "The mountain is packed with ores. Own the mineshaft and it yields ores every day, but it must also "
      "be paid every day."}},
    {5,
     2,
     {"Rocky mountain",
      "Ore can be used to craft items for the global inventory, and those items can be used on any "
      "level."}},
    {6,
     1,
     {"Farmland",
      "All the food comes from the farmland. Own farm plots to grow crops, then harvest them for money.##"
      "Crops that are not watered may be demolished."}},
    {7,
     1,
     {"Gold mine",
      "Estates can be owned in two ways here.##Tap and hold an estate to make it produce only gold; it "
      "turns yellow."}},
    {8,
     1,
     {"Nuclear site",
      "This site is full of dangerous estates.##Owning one makes the estates around it impossible to "
      "own."}},
    {9,
     1,
     {"Portland",
      "Send a ship on an expedition using rum, which comes from the estates on the shore.##Trades along "
      "the way may need gold or cash."}},
    {9,
     2,
     {"Expedition",
      "There are three routes, each needing a different number of rums loaded. The captain decides by the "
      "rum on board, so more rum usually means a longer, farther expedition."}},
    {9,
     3,
     {"Expedition",
      "With rum the ship sails at 100% speed, with too little rum at 50%, and with none at 20%."}},
}};

}  // namespace

// Must stay one above the ground's page count in kGuide, as nothing derives it from the table. Map
// index 5 has two pages and takes 3 steps; with a third page and no change here, the guide would
// close before reaching it.
double guide_steps(double map_index) {
  if (map_index == kRockyMountain) return 3;
  if (map_index == kIsland) return 4;
  return 2;
}

// The result points into the constant table, so it stays valid for the whole run and the caller
// must not delete it.
const presentation::TextPage* guide_page(double map_index, double tutorial) {
  // Both keys are compared exactly, which works because they are whole numbers that a double holds
  // without rounding; a fractional counter finds no page.
  for (const GuideEntry& e : kGuide)
    if (e.map_index == map_index && e.tutorial == tutorial) return &e.page;
  return nullptr;
}

}  // namespace grounds
