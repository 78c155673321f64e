// Ground geometry: the estate grids of every ground type turned into land units.
#include "presentation/art/ground_layout.h"

namespace presentation::art {

namespace {

// Turns grid cells into positions on the land. grid_of gives a type's origin, steps, building
// scale and cells; sites_of places each cell in world units and passes it to land_point, which
// undoes the isometric projection. Sites come out in the order of the cells.
struct Grid {
  double sx, sy, step_x, step_y, scale;
  std::vector<std::pair<double, double>> cells;  // (r, c)
};

std::vector<std::pair<double, double>> square(int n) {
  std::vector<std::pair<double, double>> cells;
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) cells.emplace_back(r, c);
  return cells;
}

Grid grid_of(int type) {
  switch (type) {
    case 3:
      return {-10, -760, 155,
              75,  1,    {{0, 3}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}, {3, 0}, {3, 1}, {3, 2}, {3, 3}}};
    case 4:
      return {-10, -760, 155,
              75,  1,    {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {3, 0}, {3, 1}}};
    case 5: {
      Grid g{-390, -582, 122, 61, 0.8, {}};
      for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 5; ++c) g.cells.emplace_back(r, c);
      return g;
    }
    case 6:
      return {-15, -780, 123, 62, 1, square(5)};
    case 7:
      // Columns may be fractional: 3.5 sets this site half a step further out.
      return {-10, -800, 160, 80, 1, {{0, 0}, {0, 1}, {0, 2}, {0, 3.5}, {1, 0}, {1, 1}, {2, 0}, {3, 0}}};
    case 9:
      return {-30, -780, 130,
              68,  0.7,  {{1, 0}, {1, 1}, {1, 2}, {1, 3}, {2, 0}, {2, 1}, {2, 2}, {2, 3}, {3, 2}, {3, 3}}};
    default:
      return {-10, -760, 155, 75, 1, square(4)};
  }
}

}  // namespace

LandRect land_of(int type) {
  switch (type) {
    case 5:
      return {-300, 300, -300, 305};
    case 6:
      return {-305, 305, -305, 305};
    case 7:
      return {-315, 335, -315, 300};
    case 9:
      return {-300, 300, -300, 330};
    default:
      return {-300, 300, -300, 300};
  }
}

V3 land_point(double dx, double dy) {
  // On screen a is u - v and b is u + v; half their sum and half their difference give u and v
  // back. The point (-10, -535) becomes (0, 0).
  double a = dx - kLandX, b = (dy - kLandY) / kIsoY;
  return {(a + b) / 2, (b - a) / 2, 0};
}

std::vector<Site> sites_of(int type) {
  Grid g = grid_of(type);
  std::vector<Site> sites;
  for (auto [r, c] : g.cells) {
    // A column steps right and down, a row left and down. In the default grid, cell (1, 1) lies at
    // (-10, -610).
    V3 p = land_point(g.sx + (c - r) * g.step_x, g.sy + (r + c) * g.step_y);
    sites.push_back({p.u, p.v, g.scale});
  }
  return sites;
}

Kit land_kit(cairo_t* cr, const SheetGeometry& s) {
  // For the map sheet the land's centre falls at (325, 232.5).
  return Kit(cr, s.origin_x + kLandX / s.scale, s.origin_y + (kLandY - s.world_dy) / s.scale, 1 / s.scale);
}

V3 mooring() {
  // Starts from the same origin as the type 9 grid, so the two must move together.
  return land_point(-30 - 403, -780 + 265.2);
}

V3 mine_site() {
  return land_point(0, -480);
}

}  // namespace presentation::art
