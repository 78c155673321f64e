// The daylight sine, the darkened sky and the light overlay.
#include "presentation/daylight.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "presentation/palette.h"
#include "presentation/sprite_ids.h"

namespace presentation {

double daylight_factor(double frame_counter) {
  const double t = std::fmod(frame_counter, kDaylightPeriod);
  return (std::sin(t / (kDaylightPeriod / 2) * std::numbers::pi) + 1) / 2 * 0.8 + 0.2;
}

bool is_night(double daylight) {
  return daylight < kNightBelow;
}

runtime::Colour sky_colour(double daylight) {
  // Scaling every channel by one factor scales the HSV value and leaves hue and saturation alone.
  auto channel = [daylight](std::uint8_t c) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(c * daylight), 0L, 255L));
  };
  return runtime::Colour{channel(palette::kSkyDay.r), channel(palette::kSkyDay.g),
                         channel(palette::kSkyDay.b)};
}

void draw_daylight_overlay(runtime::Canvas& canvas, double daylight) {
  // Dusk and night lay a veil of the night sky's own colour over the grounds (the HUD and labels stay clear
  // above it), so the night reads on the buildings and not only in the sky, whose hue it keeps.
  const double veil = std::clamp((0.75 - daylight) / 0.55, 0.0, 1.0) * 0.6;
  if (veil > 0) canvas.rect(-200, -200, 2120, 1280, sky_colour(0.15), veil);
  canvas.sprite(static_cast<int>(Sprite::light), 0, 960, 540, 1.5, 1.5, 0, runtime::kWhite, daylight);
}

}  // namespace presentation
