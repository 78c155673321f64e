// What the map panel shares with the rooms below it: what covers the play screen (`stat`), the camera's
// glide and its target, the map view, the inventory row and the tap on the map. The panel itself
// (panel/map_panel.h) stands above the grounds, which set the camera's target when they are entered and read
// the map's taps, and above the estates, which take taps only in play.
#pragma once

#include "core/map_tap.h"
#include "core/overlay_state.h"

namespace core {

// The panel's `stat`: what covers the play screen. Estates, the mineshaft and the objective banner act only
// in kPanelPlay.
constexpr double kPanelPlay = 0;
constexpr double kPrestigeOpening = kOverlayOpening;
constexpr double kPrestigeOpen = kOverlayOpen;
constexpr double kPrestigeClosing = kOverlayClosing;
constexpr double kMapMode = 2;

struct PanelState {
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
  double show_inven = kOverlayClosed;  // the inventory row: rising, shown, sinking
  double irunner = 0;
  double inspect = -1;
  double ins_runner = 0, ins_close = 0, ins_xx = 0, ins_yy = 0;
  double ins_item = 0;    // the id of the item in hand, drawn until it has shrunk away
  double ins_taken = 0;   // 1 once the item in hand was used and left the row
  double fade_alpha = 0;  // the prestige view backdrop's opacity (`alpha` of the panel)
  int upg = -1;           // the prestige view's off-screen surface
  MapTap map_tap;         // whether this frame ends a tap on the map (a drag only pans)
};

}  // namespace core
