// Gathers the areas of the overlays that are open, each from the routine that knows its shape.
#include "play/overlay_areas.h"

#include "expeditions/expedition_panel.h"
#include "expeditions/ship.h"
#include "grounds/ground.h"
#include "grounds/ground_view.h"
#include "panel/map_panel.h"
#include "panel/prestige_view.h"
#include "play/game_controller.h"
#include "presentation/tutorial_pages.h"

namespace play {

// The areas come in a fixed order: tutorial, grounds, prestige view, expedition. With nothing open
// the list is empty.
std::vector<runtime::Box> open_overlay_areas(core::Game& game, runtime::Canvas& canvas) {
  std::vector<runtime::Box> areas;
  const double ww = game.g.WW, hh = game.g.HH;
  if (const core::SharedState* c = game.controller)
    presentation::tutorial_area(canvas, ww, c->tutorial, c->ani_runner, areas);
  // A slot of the map may hold no ground, so the pointer is tested before it is asked whether it
  // is active.
  for (const grounds::Ground* ground : game.map)
    if (ground && ground->active()) grounds::ground_message_areas(*ground, canvas, areas);
  // The panel is tested first because the last condition reads through that pointer.
  if (game.panel && panel::map_panel_of(game).started() && game.panel->prestige_view_shown())
    areas.push_back(panel::prestige_view_area(ww, hh));
  if (const expeditions::Ship* ship = game.ship; ship && ship->active())
    expeditions::expedition_panel_areas(*ship, areas);
  return areas;
}

}  // namespace play
