// Mineshaft taps, mining and its rent label.
#include "estates/mineshaft.h"

#include <cmath>

#include "core/panel_state.h"
#include "core/shared_state.h"
#include "estates/estate.h"
#include "grounds/ground.h"
#include "presentation/sprite_ids.h"
#include "runtime/number_text.h"
#include "runtime/periodic.h"

namespace estates {

void Mineshaft::on_create() {
  sprite = static_cast<int>(presentation::Sprite::mineshaft);
  frame = 0;
  frame_speed = 0;
}

void Mineshaft::update() {
  // Worked out from the start point on every update, so camera offsets never add up.
  x = xstart + game_.g.CAMERAX;
  y = ystart + game_.g.CAMERAY;
  if (par) depth = par->depth - 1;  // just in front of its ground
  // Taps and mining both stop here, so an owned shaft charges nothing while THEME differs from its
  // index.
  if (game_.g.THEME != index || !par) return;
  const runtime::Pointer& p = game_.pointer();
  if (p.pressed && hit(p.x, p.y) && game_.panel->stat == core::kPanelPlay) {
    owner = owner == kVacant ? kOwned : kVacant;
    // The owner value doubles as the picture's frame number, so the two must change together.
    frame = owner;
  }
  // "Mining rate increased": the prestige factor shortens the mining period.
  if (owner == kOwned && runtime::starts_period(game_.g.TIME, 600 / par->prestige_minerate, 1)) mine();
}

void Mineshaft::mine() {
  core::SharedState& c = *game_.controller;
  runtime::Random& rng = game_.rng();
  // With 42000 shown and a factor of 1 the rent is 4200, which falls in the lower band: 120 to 200
  // copper, in fives.
  rent = std::round(par->cash_show * 0.1 * par->prestige_minerent);
  par->cash -= rent;
  if (rent < 5000) {
    c.copper += rng.whole(24, 40) * 5;
    c.iron += rng.whole(6, 12) * 5;
  } else if (rent < 100000) {
    c.copper += rng.whole(60, 120) * 5;
    c.iron += rng.whole(24, 40) * 5;
  }
}

void Mineshaft::draw_world(runtime::Canvas& canvas) {
  if (game_.g.THEME != index || !par || grounds::on_map_or_zooming(par->animation)) return;
  canvas.sprite(sprite, frame, x, y);
  const std::string label = runtime::plain_number(std::round(par->cash_show * 0.1));
  const double w = canvas.text_width(label, runtime::Font::m);
  // The box grows with the text around x + 257, leaving 7 each side: a width of 40 spans 230 to
  // 284.
  canvas.rect(x + 250 - w / 2, y + 19, x + 264 + w / 2, y + 66, runtime::kWhite, 0.3);
  canvas.text(label, x + 257, y + 23,
              {runtime::Font::m, runtime::HAlign::centre, runtime::VAlign::top, runtime::kWhite, 1, -1});
}

void Mineshaft::describe(runtime::FieldSink& out) const {
  out.number("owner", owner);
  out.number("rent", rent);
  out.number("active", active() ? 1 : 0);
}

}  // namespace estates
