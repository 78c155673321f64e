// The expedition panel's slide, screens and touch areas, the log picture, and the ship in the world.
#include "expeditions/expedition_panel.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "core/overlay_state.h"
#include "core/shared_state.h"
#include "expeditions/ship.h"
#include "grounds/ground.h"
#include "grounds/ground_catalogue.h"
#include "presentation/palette.h"
#include "presentation/sound_ids.h"
#include "presentation/sprite_ids.h"
#include "presentation/text_helpers.h"
#include "runtime/number_text.h"

namespace expeditions {

namespace {

using presentation::in_range;
using runtime::Font;
using runtime::HAlign;
using runtime::VAlign;

constexpr double kSlideFrames = 10;
constexpr double kRise = 500;

runtime::TextStyle style(Font f, HAlign h, runtime::Colour c = runtime::kBlack, double alpha = 1) {
  return {f, h, VAlign::top, c, alpha, -1};
}

// The Island played and not on or toward the map view: the ship and its panel are drawn and answer taps.
bool island_in_view(const Ship& ship) {
  return ship.game().g.THEME == grounds::kIsland && ship.par &&
         !grounds::on_map_or_zooming(ship.par->animation);
}

// The panel is drawn on the screen, at the ship's place in the picture: in the screen's own units.
double panel_x(const Ship& ship) {
  return ship.x / ship.game().ui.scale;
}
double panel_y(const Ship& ship) {
  return ship.y / ship.game().ui.scale;
}

bool panel_shown(const Ship& ship) {
  return island_in_view(ship) && ship.show_ship > core::kOverlayClosed;
}

double row_top(double top, int row) {
  return top + 45 + 140 * row;
}

// The route row under a point while the route select is fully open, or -1.
int route_row_at(const Ship& ship, double px, double py) {
  const std::vector<runtime::Box> rows = route_rows(ship);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (in_range(px, rows[i].left, rows[i].right) && in_range(py, rows[i].top, rows[i].bottom))
      return static_cast<int>(i);
  }
  return -1;
}

// How far the log can scroll up: the part of the wrapped log below the shown 400 pixels.
double scroll_room(const Ship& ship) {
  return std::max(0.0, ship.log_height - kLogShown);
}

// The slide position that this frame's draw shows, or -1 when the panel closes in it.
double slide_this_frame(const Ship& ship) {
  if (ship.show_ship == core::kOverlayOpening) return std::min(ship.runner + 1, kSlideFrames);
  if (ship.show_ship == core::kOverlayClosing) return ship.runner > 0 ? ship.runner - 1 : -1;
  return ship.runner;
}

// Moves the slide on by one frame; false once the panel has closed.
bool step_slide(Ship& ship) {
  const double runner = slide_this_frame(ship);
  if (runner < 0) {
    ship.show_ship = core::kOverlayClosed;
    return false;
  }
  // One frame at the top before the panel counts as open.
  if (ship.show_ship == core::kOverlayOpening && ship.runner >= kSlideFrames)
    ship.show_ship = core::kOverlayOpen;
  ship.runner = runner;
  return true;
}

double panel_top(const Ship& ship, double runner) {
  return panel_y(ship) - kRise * std::sin(runner / kSlideFrames * std::numbers::pi / 2);
}

// Items stand four to a column right of the panel.
double cargo_columns(const Ship& ship) {
  const int n = std::max(0, static_cast<int>(ship.ship.size()) - 1);
  return (n + 3) / 4;
}

void draw_routes(Ship& ship, runtime::Canvas& canvas, double top) {
  const double x = panel_x(ship);
  const double rum_shown = ship.game().controller->rum_show;
  for (int i = 0; i < static_cast<int>(kRoutes.size()); ++i) {
    const Route& r = kRoutes[static_cast<std::size_t>(i)];
    const double row = row_top(top, i);
    const bool bright = rum_shown > r.rum;
    const double text_alpha = bright ? 1 : 0.45;
    canvas.rect(x - 190, row, x + 190, row + 130, runtime::kWhite, bright ? 0.5 : 0.2);
    canvas.text(r.name, x - 170, row + 16, style(Font::m, HAlign::left, runtime::kBlack, text_alpha));
    canvas.text("> " + runtime::plain_number(r.frames / core::kDayFrames) + " Days", x - 170, row + 64,
                style(Font::ms, HAlign::left, runtime::kBlack, text_alpha));
    canvas.text(runtime::plain_number(r.rum) + " Rums", x + 165, row + 64,
                style(Font::ms, HAlign::right, presentation::palette::kRumText, text_alpha));
    if (ship.show_ship == core::kOverlayOpen)
      canvas.touch_area("route " + std::to_string(i), x - 190, row, x + 180, row + 130);
  }
  // Dim rows are tappable too: the ship sails with whatever rum there is.
  const runtime::Pointer& p = ship.game().pointer();
  if (const int row = p.pressed ? route_row_at(ship, p.x, p.y) : -1; row >= 0) {
    ship.depart(row);
    ship.game().audio().play(presentation::sound_id(presentation::Sound::tap));
  }
}

void draw_cargo(const Ship& ship, runtime::Canvas& canvas, double top) {
  const double x = panel_x(ship), y = panel_y(ship);
  const int n = std::max(0, static_cast<int>(ship.ship.size()) - 1);
  canvas.rect(x + 210, top, x + 210 + 120 * cargo_columns(ship), y - 32, runtime::kWhite, 0.5);
  if (ship.show_ship != core::kOverlayOpen) return;
  for (int k = 0; k < n; ++k) {
    const double id = ship.ship[static_cast<std::size_t>(k + 1)];
    canvas.sprite(static_cast<int>(presentation::Sprite::item), id - 1, x + 270 + 120 * (k / 4),
                  top + 110 + 120 * (k % 4), 1.0 / 6, 1.0 / 6, 0, runtime::kWhite, 1);
  }
}

void draw_log(const Ship& ship, runtime::Canvas& canvas, double top) {
  const double x = panel_x(ship), y = panel_y(ship);
  canvas.rect(x - 190, top + 45, x + 190, y - 42, runtime::kWhite, 0.5);
  draw_cargo(ship, canvas, top);
  const double shown = std::min(y - 100 - top, kLogShown);
  if (shown > 0) canvas.draw_surface_part(ship.log_surface, 0, 0, kLogWrap, shown, x - 180, top + 55, 1);
}

void draw_home(Ship& ship, runtime::Canvas& canvas, double top) {
  const double x = panel_x(ship);
  if (ship.show_ship == core::kOverlayOpen) {
    canvas.text("Maintainance cooldown#" + runtime::plain_number(std::floor(ship.ship_cool / 30)), x,
                top + 300, style(Font::m, HAlign::centre));
    const std::pair<const char*, std::string> rows[] = {
        {"Expedition time", runtime::plain_number(std::floor(ship.ship_time / core::kDayFrames)) + " days"},
        {"Rums", runtime::plain_number(ship.ship_rum)},
        {"Golds", runtime::plain_number(ship.ship_gold)}};
    double row = top + 64;
    for (const auto& [label, value] : rows) {
      canvas.text(label, x - 180, row, style(Font::ms, HAlign::left));
      canvas.text(value, x + 180, row, style(Font::ms, HAlign::right));
      row += 32;
    }
  }
  draw_cargo(ship, canvas, top);
  // Maintenance goes on only while the panel shows it.
  ship.ship_cool -= 1;
  if (ship.ship_cool <= 0) {
    ship.stat = 0;
    ship.ship.clear();
  }
}

}  // namespace

bool ship_in_view(const Ship& ship) {
  return island_in_view(ship);
}

std::vector<runtime::Box> route_rows(const Ship& ship) {
  std::vector<runtime::Box> rows;
  if (ship.stat != 0 || ship.show_ship != core::kOverlayOpen || !island_in_view(ship)) return rows;
  // Drawn on the screen at its scale; the rows are given in world units, as the pointer's.
  const double top = panel_y(ship) - kRise, x = panel_x(ship), u = ship.game().ui.scale;
  for (int i = 0; i < static_cast<int>(kRoutes.size()); ++i)
    rows.push_back({(x - 190) * u, row_top(top, i) * u, (x + 180) * u, (row_top(top, i) + 130) * u});
  return rows;
}

void expedition_panel_input(Ship& ship) {
  // On or toward the map view the ship is not drawn, and its spot answers nothing.
  if (!island_in_view(ship)) return;
  const runtime::Pointer& p = ship.game().pointer();
  // The lowest route row reaches over the ship's picture: there the row takes the press.
  if (p.pressed && ship.hit(p.x, p.y) && route_row_at(ship, p.x, p.y) < 0) {
    if (ship.show_ship == core::kOverlayClosed) {
      ship.show_ship = core::kOverlayOpening;
      ship.runner = 0;
      if (ship.stat != 0) ship.scroll = -scroll_room(ship);
    } else if (ship.show_ship == core::kOverlayOpen) {
      ship.show_ship = core::kOverlayClosing;
      ship.runner = kSlideFrames;
    }
  }
  if (ship.stat == 1 && (ship.show_ship == core::kOverlayOpening || ship.show_ship == core::kOverlayOpen)) {
    if (p.pressed) ship.scroll_y = p.y;
    if (p.held) ship.scroll += (p.y - ship.scroll_y) * 0.2;
    ship.scroll = std::clamp(ship.scroll, -scroll_room(ship), 0.0);
  }
}

// The log's font: its own small one, or on a small window (the screen drawn larger) the body font, since
// the picture grows with the screen but the small font would still read below the least text size.
Font log_font(const Ship& ship) {
  return ship.game().ui.scale > 1 ? Font::m : Font::ms;
}

void redraw_log(Ship& ship) {
  runtime::Canvas& canvas = ship.game().world().platform().canvas();
  if (!canvas.surface_exists(ship.log_surface)) {
    ship.log_surface = canvas.create_surface(kLogWidth, kLogHeight);
    ship.log_drawn = false;
    return;
  }
  if (ship.event_log != ship.log_checked || ship.log_font != log_font(ship)) {
    ship.log_checked = ship.event_log;
    ship.log_font = log_font(ship);
    ship.log_height = canvas.text_height(ship.event_log, ship.log_font, kLogWrap);
    ship.scroll = -scroll_room(ship);
    ship.log_drawn = false;
  }
  // The picture changes only with the log and its scroll. A frame that nobody sees draws nothing into it,
  // so the picture waits for the next frame that shows.
  if (ship.log_drawn && ship.scroll == ship.log_drawn_scroll) return;
  if (!canvas.reaches_screen()) return;
  ship.log_drawn = true;
  ship.log_drawn_scroll = ship.scroll;
  canvas.set_target(ship.log_surface);
  canvas.clear_target(runtime::kBlack, 0);
  canvas.text(ship.event_log, 0, ship.scroll,
              {ship.log_font, HAlign::left, VAlign::top, runtime::kBlack, 1, kLogWrap});
  canvas.reset_target();
}

void draw_expedition_panel(Ship& ship, runtime::Canvas& canvas) {
  if (!panel_shown(ship) || !step_slide(ship)) return;
  const double x = panel_x(ship), y = panel_y(ship);
  const double top = panel_top(ship, ship.runner);
  canvas.rect(x - 200, top, x + 200, y - 32, runtime::kWhite, 0.5);
  const char* title = ship.stat == 0   ? "Route select"
                      : ship.stat == 1 ? "Expedition log"
                                       : "Expedition complete";
  canvas.text(title, x, top + 2, style(Font::m, HAlign::centre));
  if (ship.stat == 0) {
    if (ship.show_ship == core::kOverlayOpen) draw_routes(ship, canvas, top);
  } else if (ship.stat == 1) {
    draw_log(ship, canvas, top);
  } else {
    draw_home(ship, canvas, top);
  }
}

void expedition_panel_areas(const Ship& ship, std::vector<runtime::Box>& areas) {
  if (!panel_shown(ship)) return;
  const double runner = slide_this_frame(ship);
  if (runner < 0) return;
  const double x = panel_x(ship), y = panel_y(ship), top = panel_top(ship, runner);
  areas.push_back({x - 200, top, x + 200, y - 32});
  // At sea and home again the cargo stands beside it.
  if (ship.stat != 0 && cargo_columns(ship) > 0)
    areas.push_back({x + 210, top, x + 210 + 120 * cargo_columns(ship), y - 32});
}

void draw_ship_in_world(Ship& ship, runtime::Canvas& canvas) {
  if (!island_in_view(ship)) return;
  const double d = std::min(std::max(ship.ship_dist, 0.0), 2.0) / 2;
  canvas.sprite(ship.sprite, ship.frame, ship.x, ship.y, 1, 1, 0, runtime::kWhite, 1);
  const double alpha = d < 0.8 ? 1 : d < 1 ? (1 - d) * 5 : 0;
  if (alpha > 0)
    canvas.sprite(static_cast<int>(presentation::Sprite::ship), ship.ind, ship.x - 150 * d, ship.y + 75 * d,
                  1, 1, 0, runtime::kWhite, alpha);
  ship.ind += 1;
}

}  // namespace expeditions
