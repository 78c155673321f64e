// The map panel: the control layer over the play screen. Its three buttons open the world map, the prestige
// view and the inventory row; it glides the camera to a ground, lets the player drag the map, and puts the
// entities off screen to sleep after every glide. Its `stat` tells the rest of the game whether the play
// screen is covered: estates take taps only while it is 0.
#pragma once

#include "core/game.h"
#include "core/panel_state.h"
#include "runtime/entity.h"

namespace panel {

class MapPanel final : public runtime::Entity, public core::PanelState {
 public:
  explicit MapPanel(core::Game& game) : game_(game) {}

  void on_create() override;
  void begin_update() override;
  void update() override;
  void draw_screen(runtime::Canvas& canvas) override;
  void describe(runtime::FieldSink& out) const override;

  bool started() const { return timer[0] < 0; }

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

// The panel behind the game's panel state, for what stands above the rooms.
inline MapPanel& map_panel_of(const core::Game& game) {
  return static_cast<MapPanel&>(*game.panel);
}

}  // namespace panel
