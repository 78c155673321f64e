// The banner's corner press and its two discs.
#include "objectives/objective_banner.h"

#include "grounds/ground.h"

namespace objectives {

// A press within 200 of the window's right edge and 100 of its top asks the current ground for an
// objective, and translucent discs mark that corner; without a ground the press does nothing.
void ObjectiveBanner::update() {
  const runtime::Pointer& p = game_.pointer();
  if (!p.pressed || !(p.x > game_.g.WW - 200 && p.y < 100)) return;
  if (grounds::Ground* ground = game_.current()) ground->request_objective();
}

void ObjectiveBanner::draw_screen(runtime::Canvas& canvas) {
  const double ww = game_.g.WW;
  for (double inset : kDiscInsets) canvas.circle(ww - inset, kDiscY, kDiscRadius, runtime::kWhite, 0.6);
}

}  // namespace objectives
