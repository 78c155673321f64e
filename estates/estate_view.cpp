// Estate drawing: the building at its sequence frame, and the price label in window pixels.
#include "estates/estate_view.h"

#include <cmath>

#include "estates/estate.h"
#include "runtime/number_text.h"

namespace estates {

namespace {

runtime::Colour trend_colour(double trend) {
  if (trend < 0) return runtime::Colour::hex(0x8C0000);
  if (trend > 0) return runtime::Colour::hex(0x019600);
  return runtime::Colour::hex(0x8C5100);
}

}  // namespace

void draw_estate_building(const Estate& e, runtime::Canvas& canvas) {
  if (e.stat == 0) return;
  double a = e.buildblock > 0 ? 0.3 : 1;
  canvas.sprite(e.sprite, e.frame, e.x, e.y, e.estate_scale, e.estate_scale, 0, e.blend, a);
}

void draw_estate_bars(const Estate&, runtime::Canvas&) {}

void draw_estate_label(const Estate& e, runtime::Canvas& canvas) {
  const core::Globals& g = e.game().g;
  const double sx = e.x * g.WW / 1920;
  const double sy = e.y * g.HH / 1080;
  const bool farm = e.index == 6;
  const runtime::Font font = farm ? runtime::Font::ms : runtime::Font::m;
  const double box_h = farm ? 28 : 40;
  const std::string price = runtime::plain_number(std::round(e.real_price));
  const double w = canvas.text_width(price, font);
  canvas.rect(sx - w / 2 - 16, sy + 40, sx + w / 2 + 16, sy + 40 + box_h, runtime::kWhite, 0.5);
  runtime::TextStyle style{font, runtime::HAlign::centre, runtime::VAlign::top, trend_colour(e.trend), 1, -1};
  std::string shown = price;
  if (e.owner == 2) {
    shown = e.real_price > 0 ? runtime::plain_number(std::round(std::log10(e.real_price))) : "0";
    style.colour = runtime::Colour::hex(0xD9CA00);
  }
  canvas.text(shown, sx, sy + 40, style);
}

}  // namespace estates
