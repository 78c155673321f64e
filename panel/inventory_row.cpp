// The inventory row's rise and fall, picking, dragging and using an item.
#include "panel/inventory_row.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/overlay_state.h"
#include "core/shared_state.h"
#include "expeditions/items.h"
#include "grounds/ground.h"
#include "panel/map_panel.h"
#include "presentation/hud.h"
#include "presentation/sound_ids.h"
#include "presentation/sprite_ids.h"
#include "presentation/text_helpers.h"

namespace panel {

namespace {

// Runs the inventory row a frame at a time. step_row turns the overlay state and irunner into a
// progress from 0 to 1, row_place turns that into a place for an item, and a press on the fully
// risen row hands the item to step_dragged through the panel's ins_ fields. Letting go above the
// bottom strip uses the item, and letting go in it sends the item back. While inspect is -1
// nothing is held.
constexpr double kRowScale = 1.0 / 3;

void draw_item(runtime::Canvas& canvas, double id, double x, double y, double scale) {
  canvas.sprite(static_cast<int>(presentation::Sprite::item), id - 1, x, y, scale, scale, 0, runtime::kWhite,
                1);
}

// How far the row has come (0..1), moving it on by one frame while it rises or sinks.
double step_row(MapPanel& panel, int n) {
  // Three items give a span of 24 frames, so frame 12 is halfway. n must be above 0 for the
  // divisions below; step_inventory_row closes an empty row first.
  const double span = kRowFramesPerItem * n;
  if (panel.show_inven == core::kOverlayOpening) {
    panel.irunner += 1;
    // At or past the end: an item used or added meanwhile changes the span.
    if (panel.irunner >= span) panel.show_inven = core::kOverlayOpen;
    return std::min(panel.irunner / span, 1.0);
  }
  if (panel.show_inven == core::kOverlayClosing) {
    panel.irunner += 1;
    if (panel.irunner >= span) panel.show_inven = core::kOverlayClosed;
    return std::max((span - panel.irunner) / span, 0.0);
  }
  return 1;
}

void step_dragged(MapPanel& panel, core::Game& game, runtime::Canvas& canvas) {
  const runtime::Pointer& p = game.pointer();
  const double hh = game.g.HH;
  std::vector<double>& inven = game.controller->inven;
  if (panel.ins_close == 0 && panel.ins_runner < 1) panel.ins_runner += 0.1;
  // Eases from 1/3 to full size. The same factor pulls the item from its slot towards the pointer:
  // a third of the way at first, right on it at full size.
  const double scale = kRowScale + (1 - kRowScale) * std::sin(panel.ins_runner * std::numbers::pi / 2);
  const double x = panel.ins_xx + (p.window_x - panel.ins_xx) * scale;
  const double y = p.window_y > hh - 200 ? panel.ins_yy : panel.ins_yy + (p.window_y - panel.ins_yy) * scale;
  draw_item(canvas, panel.ins_item, x, y, scale);
  if (panel.ins_close == 0 && p.released) {
    // The row may have changed since the pick, so the index must still be in range and hold the
    // same id before the item is used.
    const auto at = static_cast<std::size_t>(panel.inspect);
    // Let go above the bottom strip: used, and gone from the row. In the strip: put back.
    if (p.window_y < hh - 200 && at < inven.size() && inven[at] == panel.ins_item) {
      if (grounds::Ground* ground = game.current()) {
        expeditions::use_item(panel.ins_item, ground->prestige_effect, *ground);
        game.hud->particles().burst_at(p, ground->unlock_emitter, presentation::ParticleKind::buy, 200, 40,
                                       40);
      }
      inven.erase(inven.begin() + static_cast<std::ptrdiff_t>(at));
      // Erasing moves later items down one, so inspect now points at a neighbour. This flag keeps
      // that neighbour drawn in the row while the used item shrinks away.
      panel.ins_taken = 1;
      game.audio().play(presentation::sound_id(presentation::Sound::tap));
    }
    panel.ins_close = 1;
  }
  if (panel.ins_close != 0) {
    panel.ins_runner -= 0.2;
    if (panel.ins_runner <= 0) {
      panel.inspect = -1;
      panel.ins_taken = 0;
    }
  }
}

}  // namespace

RowPlace row_place(int i, int n, double q, double ww, double hh) {
  // Each item rises in its own 1/n share of q. For item 1 of 4, q = 0.375 gives qi = 0.5, so y is
  // about hh + 59 and x is ww / 2 - 100.
  const double qi = std::clamp(q, static_cast<double>(i) / n, static_cast<double>(i + 1) / n) * n - i;
  return {ww / 2 - 200.0 * (n - 1) / 2 + 200.0 * i, hh + 200 - 200 * std::sin(qi * std::numbers::pi / 2)};
}

void step_inventory_row(MapPanel& panel, core::Game& game, runtime::Canvas& canvas) {
  const std::vector<double>& inven = game.controller->inven;
  const int n = static_cast<int>(inven.size());
  if (n == 0) panel.show_inven = core::kOverlayClosed;
  if (panel.show_inven > core::kOverlayClosed) {
    const double q = step_row(panel, n);
    const runtime::Pointer& p = game.pointer();
    const double ww = game.g.WW, hh = game.g.HH;
    const bool can_pick = panel.show_inven == core::kOverlayOpen && p.pressed;
    for (int i = 0; i < n; ++i) {
      const double id = inven[static_cast<std::size_t>(i)];
      if (id == 0) continue;
      const RowPlace at = row_place(i, n, q, ww, hh);
      if (can_pick && presentation::in_range(p.window_x, at.x - 100, at.x + 100) &&
          presentation::in_range(p.window_y, hh - 200, hh)) {
        panel.inspect = i;
        panel.ins_item = id;
        panel.ins_taken = 0;
        panel.ins_runner = 0;
        panel.ins_close = 0;
        panel.ins_xx = at.x;
        panel.ins_yy = at.y;
      }
      const bool in_hand = panel.inspect == i && panel.ins_taken == 0;
      if (!in_hand) draw_item(canvas, id, at.x, at.y, kRowScale);
    }
  }
  // Comes after the loop because it may erase from the vector that n counts, and so that the held
  // item is drawn over the row.
  if (panel.inspect != -1) step_dragged(panel, game, canvas);
}

}  // namespace panel
