// The banner's corner press and its two discs.
#include "objectives/objective_banner.h"

#include <algorithm>

#include "grounds/ground.h"

namespace objectives {

double ObjectiveBanner::corner_reach() const {
  // 200 by 100 at full size, no less than a touch on a small screen.
  return std::max(200.0, 2 * game_.ui.least_touch);
}

void ObjectiveBanner::update() {
  const runtime::Pointer& p = game_.pointer();
  if (!p.pressed || !(p.window_x > game_.g.WW - corner_reach() && p.window_y < corner_reach() / 2)) return;
  if (grounds::Ground* ground = game_.current()) ground->request_objective();
}

void ObjectiveBanner::draw_screen(runtime::Canvas& canvas) {
  const double ww = game_.g.WW;
  for (double inset : kDiscInsets) canvas.circle(ww - inset, kDiscY, kDiscRadius, runtime::kWhite, 0.6);
  canvas.touch_area("objective corner", ww - corner_reach(), 0, ww, corner_reach() / 2);
}

}  // namespace objectives
