// Gathers the focus targets area by area from the state of the panel, the ground in play and the ship.
#include "app/focus_targets.h"

#include <cmath>
#include <functional>

#include "app/pause_menu.h"
#include "core/overlay_state.h"
#include "estates/estate.h"
#include "estates/mineshaft.h"
#include "expeditions/expedition_panel.h"
#include "expeditions/ship.h"
#include "grounds/ground.h"
#include "grounds/ground_catalogue.h"
#include "grounds/level_guide.h"
#include "panel/inventory_row.h"
#include "panel/map_panel.h"
#include "panel/prestige_view.h"
#include "play/game_controller.h"
#include "presentation/tutorial_pages.h"

namespace app {

namespace {

using grounds::kIsland;
// A building's plot around its site, as the ground's art lays it: the ring follows its outline.
constexpr double kPlotHalfWidth = 128, kPlotHalfHeight = 62, kPlotAbove = 28;
// Where a tap on a building is tried first: its middle, above the plot.
constexpr double kBuildingAbove = 60;
// Steps of the search for a point of a picture that takes taps.
constexpr double kSearchStep = 6;
// How far an item is pulled up out of its row to be used.
constexpr double kItemPull = 400;
// Ids beyond any estate's order and any route row.
constexpr int kMineshaftId = 100, kShipId = 101;

runtime::Box around(double x, double y, double half_w, double half_h) {
  return {x - half_w, y - half_h, x + half_w, y + half_h};
}

FocusTarget tap_in(FocusArea area, int id, const runtime::Box& b) {
  FocusTarget t;
  t.area = area;
  t.id = id;
  t.ring = b;
  t.x = (b.left + b.right) / 2;
  t.y = (b.top + b.bottom) / 2;
  return t;
}

// A target laid out on the screen, in its own units, given in world units as every target is: the screen
// is drawn at the UI scale.
FocusTarget on_screen(const core::Game& game, FocusTarget t) {
  const double u = game.ui.scale;
  t.ring = {t.ring.left * u, t.ring.top * u, t.ring.right * u, t.ring.bottom * u};
  t.x *= u;
  t.y *= u;
  if (t.drag_to) t.drag_to = FocusPoint{t.drag_to->x * u, t.drag_to->y * u};
  return t;
}

// The nearest point to (x, y) where the entity's picture takes a tap (and `excluded` does not), searched
// outwards over its box; (x, y) itself when the picture takes none.
FocusPoint point_on(const runtime::Entity& e, double x, double y,
                    const std::function<bool(double, double)>& excluded = {}) {
  const runtime::Box b = e.box();
  const double reach = std::max({x - b.left, b.right - x, y - b.top, b.bottom - y, 0.0});
  for (double r = 0; r <= reach; r += kSearchStep) {
    const int steps = r == 0 ? 1 : static_cast<int>(std::ceil(2 * r / kSearchStep));
    for (int i = 0; i < steps; ++i) {
      const double s = -r + i * (2 * r / steps);
      const FocusPoint ring[4] = {{x + s, y - r}, {x + r, y + s}, {x - s, y + r}, {x - r, y - s}};
      for (const FocusPoint& p : ring)
        if (e.hit(p.x, p.y) && !(excluded && excluded(p.x, p.y))) return p;
    }
  }
  return {x, y};
}

FocusTarget entity_target(FocusArea area, int id, const runtime::Entity& e) {
  FocusTarget t = tap_in(area, id, e.box());
  t.picture = &e;
  return t;
}

bool in_box(const runtime::Box& b, double x, double y) {
  return b.left < x && x < b.right && b.top < y && y < b.bottom;
}

void add_ground(core::Game& game, const grounds::Ground& ground, std::vector<FocusTarget>& out) {
  for (const estates::Estate* e : ground.asseti) {
    FocusTarget t;
    t.area = FocusArea::ground;
    t.id = static_cast<int>(e->order);
    t.plot = true;
    t.ring = around(e->x, e->y - kPlotAbove, kPlotHalfWidth, kPlotHalfHeight);
    t.x = e->x;
    t.y = e->y - kBuildingAbove;
    t.picture = e;
    out.push_back(t);
  }
  if (const estates::Mineshaft* shaft = ground.mineshaft; shaft && shaft->active())
    out.push_back(entity_target(FocusArea::ground, kMineshaftId, *shaft));
  if (const expeditions::Ship* ship = game.ship; ship && ground.index == kIsland &&
                                                 expeditions::ship_in_view(*ship) &&
                                                 ship->show_ship == core::kOverlayClosed)
    out.push_back(entity_target(FocusArea::ground, kShipId, *ship));
}

void add_map(core::Game& game, std::vector<FocusTarget>& out) {
  for (const grounds::Ground* g : game.map) {
    if (!g) continue;
    // The tap area of a ground on the map: its floating picture.
    out.push_back(
        tap_in(FocusArea::map, static_cast<int>(g->index), {g->x - 150, g->y - 400, g->x + 150, g->y - 100}));
  }
}

void add_ship_panel(const expeditions::Ship& ship, std::vector<FocusTarget>& out) {
  const std::vector<runtime::Box> rows = expeditions::route_rows(ship);
  for (std::size_t i = 0; i < rows.size(); ++i)
    out.push_back(tap_in(FocusArea::ship, static_cast<int>(i), rows[i]));
  // The ship itself closes the panel.
  out.push_back(entity_target(FocusArea::ship, kShipId, ship));
}

void add_inventory(core::Game& game, std::vector<FocusTarget>& out) {
  const std::vector<double>& inven = game.controller->inven;
  const int n = static_cast<int>(inven.size());
  const double ww = game.g.WW, hh = game.g.HH;
  for (int i = 0; i < n; ++i) {
    if (inven[static_cast<std::size_t>(i)] == 0) continue;
    const panel::RowPlace at = panel::row_place(i, n, 1, ww, hh);
    FocusTarget t = tap_in(FocusArea::inventory, i, {at.x - 90, hh - 190, at.x + 90, hh - 10});
    t.drag_to = FocusPoint{t.x, t.y - kItemPull};
    out.push_back(on_screen(game, t));
  }
}

runtime::Box prestige_button(double hh) {
  return {0, hh - 100, 200, hh};
}

runtime::Box map_button(double ww, double hh) {
  return {ww - 200, hh - 100, ww, hh};
}

void add_hud(core::Game& game, bool map_mode, std::vector<FocusTarget>& out) {
  const double ww = game.g.WW, hh = game.g.HH;
  const panel::MapPanel& panel = panel::map_panel_of(game);
  const grounds::Ground* ground = game.current();
  const MenuBox gear = PauseMenu::gear(ww, hh);
  out.push_back(on_screen(game, tap_in(FocusArea::hud, static_cast<int>(HudButton::gear),
                                       {gear.left, gear.top, gear.right, gear.bottom})));
  if (panel.stat == core::kPanelPlay)
    out.push_back(on_screen(
        game, tap_in(FocusArea::hud, static_cast<int>(HudButton::objective), {ww - 200, 0, ww, 100})));
  if (!map_mode && ground && (ground->cash > ground->prestige_require || panel.stat == core::kPrestigeOpen))
    out.push_back(
        on_screen(game, tap_in(FocusArea::hud, static_cast<int>(HudButton::prestige), prestige_button(hh))));
  if (!game.controller->inven.empty() && panel.show_inven == core::kOverlayClosed)
    out.push_back(on_screen(game, tap_in(FocusArea::hud, static_cast<int>(HudButton::inventory),
                                         {ww / 2 - 50, hh - 80, ww / 2 + 50, hh})));
  FocusTarget map = tap_in(FocusArea::hud, static_cast<int>(HudButton::map), map_button(ww, hh));
  map.ring = {ww - 150, hh - 90, ww - 10, hh - 10};  // the button's two triangles
  out.push_back(on_screen(game, map));
}

bool map_mode(const core::Game& game) {
  const grounds::Ground* ground = game.current();
  return game.panel->stat == core::kMapMode || (ground && ground->animation == grounds::kOnMap);
}

// The Island's ship panel wholly open and in view, so that its rows and the ship take the ring.
bool ship_panel_fully_open(const core::Game& game) {
  return game.ship && game.g.THEME == kIsland && expeditions::ship_in_view(*game.ship) &&
         game.ship->show_ship == core::kOverlayOpen;
}

}  // namespace

std::vector<FocusTarget> focus_targets(core::Game& game) {
  std::vector<FocusTarget> out;
  if (!game.controller || !game.panel || !panel::map_panel_of(game).started()) return out;
  const panel::MapPanel& panel = panel::map_panel_of(game);
  const bool on_map = map_mode(game);
  if (panel.stat == core::kPrestigeOpen) {
    out.push_back(
        on_screen(game, tap_in(FocusArea::prestige, 0, panel::prestige_take_button(game.g.WW, game.g.HH))));
  }
  if (ship_panel_fully_open(game)) add_ship_panel(*game.ship, out);
  if (panel.show_inven == core::kOverlayOpen) add_inventory(game, out);
  if (on_map) {
    add_map(game, out);
  } else if (const grounds::Ground* ground = game.current();
             ground && panel.stat == core::kPanelPlay &&
             !(game.g.THEME == kIsland && expeditions::ship_panel_open(game))) {
    add_ground(game, *ground, out);
  }
  add_hud(game, on_map, out);
  return out;
}

FocusPoint tap_point(core::Game& game, const FocusTarget& t) {
  if (!t.picture) return {t.x, t.y};
  // Where a route row reaches over the ship, the row takes the tap.
  std::vector<runtime::Box> rows;
  if (game.ship && t.picture == game.ship) rows = expeditions::route_rows(*game.ship);
  return point_on(*t.picture, t.x, t.y, [&rows](double x, double y) {
    for (const runtime::Box& r : rows)
      if (in_box(r, x, y)) return true;
    return false;
  });
}

std::optional<FocusTarget> back_out_target(core::Game& game) {
  if (!game.controller || !game.panel || !panel::map_panel_of(game).started()) return std::nullopt;
  const panel::MapPanel& panel = panel::map_panel_of(game);
  const double ww = game.g.WW, hh = game.g.HH;
  if (panel.stat == core::kPrestigeOpen)
    return on_screen(game,
                     tap_in(FocusArea::hud, static_cast<int>(HudButton::prestige), prestige_button(hh)));
  if (ship_panel_fully_open(game)) {
    std::vector<FocusTarget> ship;
    add_ship_panel(*game.ship, ship);
    return ship.back();
  }
  if (panel.show_inven == core::kOverlayOpen) {
    FocusTarget nowhere;
    nowhere.x = kNowhereX;
    nowhere.y = kNowhereY;
    return nowhere;
  }
  if (panel.stat == core::kMapMode)
    return on_screen(game, tap_in(FocusArea::hud, static_cast<int>(HudButton::map), map_button(ww, hh)));
  return std::nullopt;
}

bool page_waiting(core::Game& game) {
  const core::SharedState* c = game.controller;
  if (!c) return false;
  if (presentation::tutorial_page(c->tutorial)) return true;
  if (const grounds::Ground* g = game.current(); g && grounds::guide_page(g->index, g->tutorial)) return true;
  for (const grounds::Ground* g : game.map)
    if (g && g->active() && g->showing_dialog == 1) return true;
  return false;
}

}  // namespace app
