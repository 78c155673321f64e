// The map panel's buttons, camera glide and drag, sleep of off-screen entities, and its drawing.
#include "panel/map_panel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/overlay_state.h"
#include "core/shared_state.h"
#include "grounds/ground.h"
#include "grounds/prestige.h"
#include "panel/inventory_row.h"
#include "panel/prestige_view.h"
#include "presentation/hud.h"
#include "presentation/sound_ids.h"
#include "presentation/sprite_ids.h"
#include "presentation/text_helpers.h"

namespace panel {

using presentation::in_range;

// Turns presses into changes of stat, show_inven and move_camera, which later steps carry out over
// several frames. The update handles buttons, the camera and the prestige surface; draw_screen
// then moves the inventory row and the prestige fade on, so those two advance with drawing. Both
// the camera glide and the fade count their frames in runner, which is set to 0 at the start of
// either. Creation sets timer[0] to 1, and update and draw_screen do nothing until it is below 0.
void MapPanel::on_create() {
  // The view's surface (some six megabytes at 1080 lines) is made when the view first opens.
  timer[0] = 1;
}

void MapPanel::begin_update() {
  // Before any update of the frame: the grounds read the tap in theirs.
  const grounds::Ground* ground = game_.current();
  map_tap.step(game_.pointer(), ground && ground->animation == grounds::kOnMap);
}

void MapPanel::update() {
  if (!started()) return;
  // Buttons come first so that their effects show in the same frame: step_camera picks up a
  // requested glide, and a view that starts opening has its surface filled before draw_screen lays
  // it over the screen.
  press_buttons();
  step_camera();
  update_prestige_view();
}

void MapPanel::update_prestige_view() {
  if (!prestige_view_shown()) return;
  runtime::Canvas& canvas = game_.world().platform().canvas();
  // Made on first opening, and again when lost with the renderer's targets; drawn at once either way.
  if (!canvas.surface_exists(upg)) upg = canvas.create_surface(kPrestigeSurfaceWidth, kPrestigeSurfaceHeight);
  // The surface can still be absent if creation failed. Returning here also skips the take button,
  // so no prestige is taken from a view that cannot be drawn.
  if (!canvas.surface_exists(upg)) return;
  grounds::Ground* ground = game_.current();
  canvas.set_target(upg);
  // The surface keeps its pixels between frames, so it is wiped to full transparency; the backdrop
  // then shows through around the new content.
  canvas.clear_target(runtime::kBlack, 0);
  if (ground) draw_prestige_content(canvas, *ground, game_.g.WW, game_.g.HH);
  canvas.reset_target();
  const runtime::Pointer& p = game_.pointer();
  // The exact comparison with 1 works because prestige_progress clamps to 1 once the cash reaches
  // the price. take_prestige stands last in the chain so that it is called only after the other
  // tests pass, and the sound, burst and closing follow only if it returns true.
  if (ground && prestige_progress(*ground) == 1 && p.pressed &&
      on_prestige_take_button(p.window_x, p.window_y, game_.g.WW, game_.g.HH) &&
      grounds::take_prestige(*ground)) {
    game_.audio().play(presentation::sound_id(presentation::Sound::up_up));
    game_.hud->particles().burst_at(p, ground->unlock_emitter, presentation::ParticleKind::unlock, 400, 100,
                                    50);
    stat = core::kPrestigeClosing;
    runner = 0;
  }
}

void MapPanel::press_buttons() {
  const runtime::Pointer& pointer = game_.pointer();
  if (!pointer.pressed) return;
  // The buttons lie on the screen: the pointer in the screen's units.
  const struct { double x, y; } p{pointer.window_x, pointer.window_y};
  const double ww = game_.g.WW, hh = game_.g.HH;
  grounds::Ground* ground = game_.current();
  core::SharedState& controller = *game_.controller;
  const runtime::Box inventory = inventory_button(ww, hh);
  if (ground && p.x > ww - 200 && p.y > hh - 100) {
    if (ground->animation != grounds::kOnMap) {
      ground->runner = 0;
      ground->animation = grounds::kOnMap;
    } else {
      move_camera = 1;
      grounds::ground_location(*ground);
      ground->animation = grounds::kZoomingIn;
    }
    if (stat != core::kMapMode) {
      stat = core::kMapMode;
      controller.amb_play = 0.8;
      // Undoes the sleep that step_camera imposes at the end of a glide, so that entities outside
      // the played ground are awake for the map.
      game_.world().wake_all();
    } else {
      stat = core::kPanelPlay;
      controller.amb_play = 0.2;
    }
  } else if (ground && p.x < 200 && p.y > hh - 100) {
    if (ground->cash > ground->prestige_require) {
      if (stat == core::kPanelPlay) {
        stat = core::kPrestigeOpening;
      } else if (stat == core::kPrestigeOpen) {
        stat = core::kPrestigeClosing;
      }
      runner = 0;
    } else if (stat == core::kPrestigeOpen) {
      stat = core::kPrestigeClosing;
      runner = 0;
    }
  } else if (in_range(p.x, inventory.left, inventory.right) && p.y > inventory.top) {
    if (!controller.inven.empty()) {
      if (show_inven == core::kOverlayClosed) show_inven = core::kOverlayOpening;
      irunner = 0;
    }
  }
  // Tested apart from the buttons above. A press that has just started the row leaves it opening,
  // not open, so it cannot close it as well. Picking uses the bottom 200 units, so a press from
  // there up to 300 neither picks nor closes.
  if (show_inven == core::kOverlayOpen && p.y < hh - 300) {
    show_inven = core::kOverlayClosing;
    irunner = 0;
  }
}

runtime::Box MapPanel::inventory_button(double ww, double hh) const {
  // 100 by 80 at the bottom's middle, no less than a touch on a small screen.
  const double half = std::max(50.0, game_.ui.least_touch / 2);
  return {ww / 2 - half, hh - std::max(80.0, game_.ui.least_touch), ww / 2 + half, hh};
}

void MapPanel::step_camera() {
  core::Globals& g = game_.g;
  const runtime::Pointer& p = game_.pointer();
  // A glide takes one frame to record where the camera starts, then 20 frames of movement in stage
  // 2. Dragging is shut out until move_camera is back to 0.
  if (move_camera == 1) {
    cam_start_x = g.CAMERAX;
    cam_start_y = g.CAMERAY;
    move_camera = 2;
    runner = 0;
  } else if (move_camera == 2) {
    // Eases out over 20 frames and stops just short of the target (sin(19 pi / 40)).
    const double f = std::sin(runner * std::numbers::pi / 40);
    g.CAMERAX = cam_start_x + (cam_x_to - cam_start_x) * f;
    g.CAMERAY = cam_start_y + (cam_y_to - cam_start_y) * f;
    runner += 1;
    if (runner >= 20) {
      move_camera = 0;
      game_.world().sleep_outside({0, 0, runtime::World::kRoomWidth, runtime::World::kRoomHeight}, this);
    }
  } else if (game_.current() && game_.current()->animation == grounds::kOnMap) {
    if (p.pressed) {
      tx = p.x;
      ty = p.y;
    }
    // A tx of -1 means no drag is under way, so a button already held when the map appears moves
    // nothing until a new press. The anchor follows the pointer, so each frame adds only that
    // frame's movement: from 300 to 312 adds 12 to CAMERAX.
    if (p.held && tx != -1) {
      if (p.x != tx || p.y != ty) {
        g.CAMERAX += p.x - tx;
        g.CAMERAY += p.y - ty;
      }
      tx = p.x;
      ty = p.y;
    }
    if (p.released) tx = ty = -1;
  }
}

void MapPanel::step_prestige_fade() {
  // Opening ends at 15 / 25 = 0.6, the backdrop's alpha while open, and closing runs from 0.6 down
  // to 0. The 15, the 25 and both 0.6 values must change together, or the backdrop jumps.
  runner += 1;
  if (stat == core::kPrestigeOpening) {
    fade_alpha = runner / 25;
    if (runner >= 15) stat = core::kPrestigeOpen;
  } else if (stat == core::kPrestigeClosing) {
    fade_alpha = 0.6 - runner / 25;
    if (runner >= 15) stat = core::kPanelPlay;
  }
}

void MapPanel::draw_screen(runtime::Canvas& canvas) {
  if (!started()) return;
  const double ww = game_.g.WW, hh = game_.g.HH;
  const grounds::Ground* ground = game_.current();
  const core::SharedState& controller = *game_.controller;
  // The second test keeps the button visible while an open view can still be closed with it, as
  // press_buttons allows.
  if (ground && (ground->cash > ground->prestige_require || stat == core::kPrestigeOpen))
    canvas.sprite(static_cast<int>(presentation::Sprite::prestige), 0, 8, hh, 1, 1, 0, runtime::kWhite, 0.8);
  canvas.touch_area("map button", ww - 200, hh - 100, ww, hh);
  if (ground && (ground->cash > ground->prestige_require || stat == core::kPrestigeOpen))
    canvas.touch_area("prestige button", 0, hh - 100, 200, hh);
  // The two triangles share the edge at ww - 80 and form a diamond 120 wide and 60 high.
  canvas.triangle(ww - 140, hh - 50, ww - 80, hh - 80, ww - 80, hh - 20, runtime::kWhite, 0.8);
  canvas.triangle(ww - 20, hh - 50, ww - 80, hh - 80, ww - 80, hh - 20, runtime::kWhite, 0.8);
  if (!controller.inven.empty() && show_inven == core::kOverlayClosed) {
    const runtime::Box b = inventory_button(ww, hh);
    canvas.touch_area("inventory", b.left, b.top, b.right, b.bottom);
  }
  if (!controller.inven.empty() && show_inven == core::kOverlayClosed)
    canvas.sprite(static_cast<int>(presentation::Sprite::inven_icon), 0, ww / 2, hh, 1, 1, 0, runtime::kWhite,
                  1);
  step_inventory_row(*this, game_, canvas);
  if (prestige_view_shown()) {
    step_prestige_fade();
    const double a = stat == core::kPrestigeOpen ? 0.6 : fade_alpha;
    const runtime::Box backdrop = prestige_view_area(ww, hh);
    canvas.rect(backdrop.left, backdrop.top, backdrop.right, backdrop.bottom, runtime::kWhite, a);
    canvas.text("Prestige", ww / 2, 60,
                {runtime::Font::l, runtime::HAlign::centre, runtime::VAlign::top,
                 runtime::Colour::hex(0x008000), stat == core::kPrestigeOpen ? 1 : fade_alpha, -1});
    // The place must match kPrestigeSurfaceX and kPrestigeSurfaceY, from which
    // prestige_take_button works out the area that takes presses.
    if (canvas.surface_exists(upg))
      canvas.draw_surface(upg, 50, 150, stat == core::kPrestigeOpen ? 1 : fade_alpha);
    const runtime::Box take = prestige_take_button(ww, hh);
    canvas.touch_area("take prestige", take.left, take.top, take.right, take.bottom);
  }
}

void MapPanel::describe(runtime::FieldSink& out) const {
  out.number("stat", stat);
  out.number("runner", runner);
  out.number("move_camera", move_camera);
  out.number("cam_x_to", cam_x_to);
  out.number("cam_y_to", cam_y_to);
  out.number("cam_start_x", cam_start_x);
  out.number("cam_start_y", cam_start_y);
  out.number("tx", tx);
  out.number("ty", ty);
  out.number("map_view", map_view);
  out.number("show_inven", show_inven);
  out.number("irunner", irunner);
  out.number("inspect", inspect);
  out.number("ins_runner", ins_runner);
  out.number("ins_close", ins_close);
  out.number("ins_item", ins_item);
}

}  // namespace panel
