// The map panel's creation and fields.
#include "panel/map_panel.h"

namespace panel {

void MapPanel::on_create() {
  timer[0] = 1;
}

void MapPanel::describe(runtime::FieldSink& out) const {
  out.number("stat", stat);
  out.number("runner", runner);
  out.number("move_camera", move_camera);
  out.number("cam_x_to", cam_x_to);
  out.number("cam_y_to", cam_y_to);
  out.number("map_view", map_view);
  out.number("show_inven", show_inven);
  out.number("inspect", inspect);
  (void)game_;
}

}  // namespace panel
