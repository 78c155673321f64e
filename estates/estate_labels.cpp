// The label layer: which estates show a label this frame, in which order, and which an overlay hides.
#include "estates/estate_labels.h"

#include <algorithm>
#include <vector>

#include "core/room_links.h"
#include "estates/estate.h"
#include "estates/estate_view.h"
#include "grounds/ground.h"

namespace estates {

namespace {

// Screen draws run deepest first: this depth puts the labels under everything else drawn in window pixels.
constexpr double kUnderEveryOverlay = 1e9;

}  // namespace

void EstateLabels::on_create() {
  depth = kUnderEveryOverlay;
  stays_awake_ = true;
}

void EstateLabels::draw_screen(runtime::Canvas& canvas) {
  const grounds::Ground* ground = game_.current();
  // Nothing of a ground's estates shows on the map or while it zooms out to it.
  if (!ground || grounds::on_map_or_zooming(ground->animation)) return;
  std::vector<const Estate*> shown;
  for (const Estate* e : ground->asseti)
    if (e->active() && e->stat != kEmptySite && e->played()) shown.push_back(e);
  // As the buildings are drawn: the lower an estate stands, the later.
  std::stable_sort(shown.begin(), shown.end(), [](const Estate* a, const Estate* b) { return a->y < b->y; });
  const std::vector<runtime::Box> covered = game_.links->open_overlay_areas(canvas);
  for (const Estate* e : shown) {
    if (!covered.empty()) {
      const runtime::Box area = estate_label_area(*e, canvas);
      if (std::any_of(covered.begin(), covered.end(),
                      [&](const runtime::Box& c) { return runtime::overlaps(area, c); }))
        continue;
    }
    draw_estate_label(*e, canvas);
  }
}

}  // namespace estates
