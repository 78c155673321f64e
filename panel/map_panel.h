// The map panel: the control layer over the play screen. Its three buttons open the world map, the prestige
// view and the inventory row; it glides the camera to a ground, lets the player drag the map, and puts the
// entities off screen to sleep after every glide. Its `stat` tells the rest of the game whether the play
// screen is covered: estates take taps only while it is 0.
#pragma once

#include "core/game.h"
#include "core/overlay_state.h"
#include "panel/map_tap.h"
#include "runtime/entity.h"

namespace panel {

// The panel's `stat`: what covers the play screen. Estates, the mineshaft and the objective banner act only
// in kPanelPlay.
constexpr double kPanelPlay = 0;
constexpr double kPrestigeOpening = core::kOverlayOpening;
constexpr double kPrestigeOpen = core::kOverlayOpen;
constexpr double kPrestigeClosing = core::kOverlayClosing;
constexpr double kMapMode = 2;

class MapPanel final : public runtime::Entity {
 public:
  explicit MapPanel(core::Game& game) : game_(game) {}

  void on_create() override;
  void begin_update() override;
  void update() override;
  void draw_screen(runtime::Canvas& canvas) override;
  void describe(runtime::FieldSink& out) const override;

  bool started() const { return timer[0] < 0; }
  bool prestige_view_shown() const {
    return stat == kPrestigeOpening || stat == kPrestigeOpen || stat == kPrestigeClosing;
  }

  double stat = kPanelPlay;
  double runner = 0;
  double move_camera = 0;  // 0 idle, 1 requested, 2 gliding
  double cam_x_to = -1, cam_y_to = -1;
  double cam_start_x = 0, cam_start_y = 0;
  double tx = -1, ty = -1;
  double map_view = 0;
  double show_inven = core::kOverlayClosed;  // the inventory row: rising, shown, sinking
  double irunner = 0;
  double inspect = -1;
  double ins_runner = 0, ins_close = 0, ins_xx = 0, ins_yy = 0;
  double ins_item = 0;    // the id of the item in hand, drawn until it has shrunk away
  double ins_taken = 0;   // 1 once the item in hand was used and left the row
  double fade_alpha = 0;  // the prestige view backdrop's opacity (`alpha` of the panel)
  int upg = -1;           // the prestige view's off-screen surface
  MapTap map_tap;         // whether this frame ends a tap on the map (a drag only pans)

 private:
  void press_buttons();
  void step_camera();
  // Where a tap opens the inventory row, in the screen's units.
  runtime::Box inventory_button(double ww, double hh) const;
  void step_prestige_fade();
  // Redraws the prestige view's surface and takes the prestige when its button is pressed.
  void update_prestige_view();

  core::Game& game_;
};

}  // namespace panel
