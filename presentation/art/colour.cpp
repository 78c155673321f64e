// Lighting of the art's colours.
#include "presentation/art/colour.h"

#include "presentation/palette.h"

namespace presentation::art {

Rgb lit(Rgb c, double t) {
  return mix(c, rgb(palette::kSunlight), t);
}

Rgb shade(Rgb c, double t) {
  // Multiply toward the cool shadow so saturated colours stay saturated.
  Rgb s = rgb(palette::kShadow);
  Rgb m{c.r * (0.45 + 0.55 * s.r), c.g * (0.45 + 0.55 * s.g), c.b * (0.45 + 0.55 * s.b)};
  return mix(c, m, t / 0.3 * 0.55);
}

Mat mat(Rgb base) {
  return {lit(base, 0.42), base, shade(base, 0.3), shade(base, 0.62)};
}

}  // namespace presentation::art
