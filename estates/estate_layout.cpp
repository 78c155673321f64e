// Grid layouts per ground type, the starting values of a built ground, and the type choice by wealth.
#include "estates/estate_layout.h"

#include <cmath>
#include <utility>
#include <vector>

#include "estates/estate.h"
#include "expeditions/ship.h"
#include "grounds/ground.h"
#include "grounds/ground_catalogue.h"

namespace estates {

namespace {

// Places a ground's building sites on an isometric grid and picks what rises on each. Building
// looks up the grid for the ground's type, turns each cell into an estate in the world, and then
// sets the ground's starting money. The type choice reads the ground's cash as it stands at that
// moment, so an estate needs its ground and its type index set before one is chosen.
constexpr double kViewWidth = 1920;
constexpr double kIslandType = 9;

// Row and column on the grid: a step in r goes left and down the screen, a step in c right and
// down. They are doubles so that a site can stand between cells.
struct Cell {
  double r, c;
};

struct Layout {
  double start_dx, start_dy;  // start point relative to the ground, before the view-width term
  double width_shift;         // subtracted after adding W / 2
  double step_x, step_y;
  std::vector<Cell> cells;
};

// Row by row, so a site's order is r * cols + c. The neighbour rules of Farmland (differences 1,
// 4, 5, 6) and the Test site (1, 4) rely on this numbering.
std::vector<Cell> square(int rows, int cols) {
  std::vector<Cell> cells;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) cells.push_back({static_cast<double>(r), static_cast<double>(c)});
  return cells;
}

const Layout* layout_for(double type) {
  static const Layout grid4{-960, -760, 10, 155, 75, square(4, 4)};
  // The lower half of a 4 by 4 diamond: the ten cells with r + c of at least 3.
  static const Layout mountain{
      -960, -760, 10,
      155,  75,   {{0, 3}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}, {3, 0}, {3, 1}, {3, 2}, {3, 3}}};
  static const Layout arctic{
      -960, -760, 10,
      155,  75,   {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {3, 0}, {3, 1}}};
  static const Layout rocky{-1330, -582, 20, 122, 61, square(2, 5)};
  static const Layout farm{-960, -780, 15, 123, 62, square(5, 5)};
  // The fourth cell, {0, 3.5}, becomes order 3, the site that the monument rules single out;
  // moving it in the list would move the monuments.
  static const Layout gold{-960, -800, 10,
                           160,  80,   {{0, 0}, {0, 1}, {0, 2}, {0, 3.5}, {1, 0}, {1, 1}, {2, 0}, {3, 0}}};
  static const Layout island{
      -960, -780, 30,
      130,  68,   {{1, 0}, {1, 1}, {1, 2}, {1, 3}, {2, 0}, {2, 1}, {2, 2}, {2, 3}, {3, 2}, {3, 3}}};
  switch (static_cast<int>(type)) {
    case grounds::kWoodyPlain:
    case grounds::kDryDesert:
    case grounds::kTropical:
    case grounds::kTestSite:
      return &grid4;
    case grounds::kMountain:
      return &mountain;
    case grounds::kArctic:
      return &arctic;
    case grounds::kRockyMountain:
      return &rocky;
    case grounds::kFarmland:
      return &farm;
    case grounds::kGoldMine:
      return &gold;
    case grounds::kIsland:
      return &island;
    default:
      return nullptr;
  }
}

Estate& create_asset(grounds::Ground& ground, double x, double y, double order) {
  auto& e = ground.game().world().create<Estate>(x, y, ground.game());
  e.index = ground.index;
  e.par = &ground;
  e.order = order;
  return e;
}

double rounded_mod(double r, double m) {
  return std::round(std::fmod(r, m));
}

}  // namespace

void build(grounds::Ground& ground) {
  const Layout* layout = layout_for(ground.index);
  // The lookup truncates its number, so a fractional index could still find a layout; it is turned
  // away here before the ground is touched.
  if (!layout || ground.index != std::floor(ground.index)) return;
  // With the 4 by 4 grid and a ground at (0, 0), the start is (-10, -760), and cell {3, 0} lands
  // at (-475, -535).
  const double sx = ground.x + layout->start_dx + kViewWidth / 2 - layout->width_shift;
  const double sy = ground.y + layout->start_dy;
  ground.asseti.clear();
  for (std::size_t i = 0; i < layout->cells.size(); ++i) {
    const Cell& cell = layout->cells[i];
    double x = sx + (cell.c - cell.r) * layout->step_x;
    double y = sy + (cell.r + cell.c) * layout->step_y;
    ground.asseti.push_back(&create_asset(ground, x, y, static_cast<double>(i)));
  }
  if (ground.index == kIslandType) {
    // The ship moors beyond the grid's lower-left corner: 3.1 steps across and 3.9 steps down.
    core::Game& game = ground.game();
    auto& ship = game.world().create<expeditions::Ship>(sx - 403, sy + 265.2, game);
    ship.par = &ground;
    game.ship = &ship;
  }
  if (auto start = grounds::ground_start_values(ground.index)) {
    ground.cash = start->cash;
    ground.bankrupt = start->bankrupt;
    ground.prestige_require = start->prestige_require;
  }
  ground.cash_show = ground.cash;
}

std::size_t site_count(double ground_type) {
  const Layout* layout = layout_for(ground_type);
  return layout ? layout->cells.size() : 0;
}

int wealth_level(double ground_type, double cash) {
  return grounds::level_for_cash(ground_type, cash).value_or(1);
}

double rand_type(Estate& estate) {
  return rand_type_with(estate, estate.game().rng().real(100));
}

double rand_type_with(Estate& estate, double r) {
  const double type = estate.index;
  const int level = wealth_level(type, estate.par->cash);
  // Kept on the estate because planting a crop draws from 0 up to this level.
  estate.level = level;

  if (type == grounds::kFarmland) {
    if (level <= 2) return r < 15 ? 0 : 10;
    if (level == 3) return r < 10 ? 0 : r < 20 ? 1 : r < 95 ? 10 : 20;
    if (level == 4) return r < 5 ? 0 : r < 20 ? 1 : r < 75 ? 10 : r < 95 ? 11 : 20;
    return r < 20 ? 1 : r < 65 ? 10 : r < 95 ? 11 : 20;
  }

  double chosen = 0;
  switch (level) {
    case 1:
      chosen = r < 70 ? 0 : 1;
      break;
    case 2:
      chosen = r < 20 ? 0 : r < 75 ? 1 : 2;
      break;
    case 3:
      chosen = r < 5 ? 0 : r < 35 ? 1 : r < 80 ? 2 : 3;
      break;
    case 4:
      chosen = r < 10 ? 1 : r < 60 ? 2 : 3;
      break;
    case 5:
      chosen = r < 50 ? 2 : r < 99 ? 3 : 4;
      break;
    case 6:
      // Only the Arctic gets this rich: its dearest igloos, and now and then the central complex.
      chosen = r < 40 ? 3 : r < 90 ? 4 : 5;
      break;
    default:
      break;
  }
  // These overrides reuse the same draw: 7.2 leaves 1.2, which rounds to 1, so a desert site gets
  // a pump whatever the wealth bands chose.
  if (type == grounds::kDryDesert && rounded_mod(r, 6) == 1) chosen = 10;
  if (type == grounds::kTropical && rounded_mod(r, 4) == 1) chosen = level < 3 ? 10 : 11;
  // Gives 10 to 13: a draw of 57.6 rounds to 58, leaves 2 and makes type 12.
  if (type == grounds::kGoldMine && estate.order == 3) chosen = 10 + std::fmod(std::round(r), 4);
  return chosen;
}

}  // namespace estates
