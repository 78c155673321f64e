// Choosing a plate's shade and opacity, and laying it under a text.
#include "presentation/text_plate.h"

#include <algorithm>
#include <cmath>

#include "presentation/contrast.h"
#include "presentation/palette.h"

namespace presentation {

namespace {

using runtime::Colour;

// Darker than the art's ink, so that even the mid greens reach the stronger contrasts.
constexpr Colour kDarkPlate = Colour::hex(0x151826);
constexpr Colour kLightPlate = palette::kPlaster;
// Blending rounds to whole levels and text edges are smoothed: a little above the ratio asked for.
constexpr double kMargin = 0.2;
constexpr double kPadX = 10, kPadY = 2;

Colour mix(Colour from, Colour to, double t) {
  auto m = [t](std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>(std::lround(a + (b - a) * t));
  };
  return {m(from.r, to.r), m(from.g, to.g), m(from.b, to.b)};
}

Colour add(Colour a, Colour b) {
  auto s = [](std::uint8_t x, std::uint8_t y) { return static_cast<std::uint8_t>(std::min(255, x + y)); };
  return {s(a.r, b.r), s(a.g, b.g), s(a.b, b.b)};
}

// The least opacity, in steps of a fiftieth, that makes the plate work over any backdrop; 2 when none does.
// Laid over anything, the plate lies between its shade over black and its shade over white: the text must
// stand apart from both, on the same side of them.
double least_alpha(Colour text, bool additive, Colour shade, double ratio) {
  for (int step = 10; step <= 50; ++step) {
    const double a = step / 50.0;
    bool works = true;
    int side = 0;
    for (Colour backdrop : {runtime::kBlack, runtime::kWhite}) {
      const Colour plate = mix(backdrop, shade, a);
      const Colour seen = additive ? add(plate, text) : text;
      const int here = relative_luminance(seen) > relative_luminance(plate) ? 1 : -1;
      works = works && contrast_ratio(seen, plate) >= ratio + kMargin && (side == 0 || side == here);
      side = here;
    }
    if (works) return a;
  }
  return 2;
}

}  // namespace

Plate plate_for(Colour text, bool additive, double ratio, Colour light_shade) {
  if (additive) {
    // Added light only ever brightens, so an additive text needs the dark plate.
    const double dark = least_alpha(text, true, kDarkPlate, ratio);
    if (dark <= 1) return {kDarkPlate, dark, true};
  }
  const double dark = least_alpha(text, false, kDarkPlate, ratio);
  const double light = least_alpha(text, false, light_shade, ratio);
  if (dark <= light) return {kDarkPlate, std::min(dark, 1.0), false};
  return {light_shade, std::min(light, 1.0), false};
}

double plate_alpha(Colour text, Colour shade, double ratio) {
  return least_alpha(text, false, shade, ratio);
}

Plate plate_for(Colour text, bool additive, double ratio) {
  return plate_for(text, additive, ratio, kLightPlate);
}

runtime::Box text_extent(runtime::Canvas& canvas, std::string_view s, double x, double y,
                         const runtime::TextStyle& style) {
  const double w = style.wrap_width > 0 ? std::min(canvas.text_width(s, style.font), style.wrap_width)
                                        : canvas.text_width(s, style.font);
  const double h = canvas.text_height(s, style.font, style.wrap_width);
  double left = x, top = y;
  if (style.halign == runtime::HAlign::centre) left -= w / 2;
  if (style.halign == runtime::HAlign::right) left -= w;
  if (style.valign == runtime::VAlign::middle) top -= h / 2;
  if (style.valign == runtime::VAlign::bottom) top -= h;
  return {left, top, left + w, top + h};
}

void draw_plated_text(runtime::Canvas& canvas, std::string_view s, double x, double y,
                      const runtime::TextStyle& style, double ratio, bool additive) {
  if (s.empty() || style.alpha <= 0) return;
  const Plate plate = plate_for(style.colour, additive, ratio);
  const runtime::Box b = text_extent(canvas, s, x, y, style);
  // A plain blend under an additive text: the plate shades, the text then adds its light to the shade.
  if (additive) canvas.set_additive(false);
  canvas.rect(b.left - kPadX, b.top - kPadY, b.right + kPadX, b.bottom + kPadY, plate.colour,
              plate.alpha * style.alpha);
  if (plate.additive) canvas.set_additive(true);
  canvas.text(s, x, y, style);
  if (additive && !plate.additive) canvas.set_additive(true);
}

}  // namespace presentation
