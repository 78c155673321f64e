// The daylight sine, the darkened sky, the texts lifted off it and the light overlay.
#include "presentation/daylight.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "presentation/contrast.h"
#include "presentation/palette.h"
#include "presentation/sprite_ids.h"

namespace presentation {

double daylight_factor(double frame_counter) {
  const double t = std::fmod(frame_counter, kDaylightPeriod);
  return (std::sin(t / (kDaylightPeriod / 2) * std::numbers::pi) + 1) / 2 * 0.8 + 0.2;
}

double calmer_daylight(double daylight) {
  constexpr double kMiddle = 0.6;  // halfway between deep night (0.2) and noon (1)
  return kMiddle + (daylight - kMiddle) / 2;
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

namespace {

// Dusk and night lay a veil of the night sky's own colour over the grounds (the HUD and labels stay clear
// above it), so the night reads on the buildings and not only in the sky, whose hue it keeps.
constexpr double kVeilDaylight = 0.15;
double veil_opacity(double daylight) {
  return std::clamp((0.75 - daylight) / 0.55, 0.0, 1.0) * 0.6;
}

std::uint8_t mix(std::uint8_t from, std::uint8_t to, double t) {
  return static_cast<std::uint8_t>(std::lround(from + (to - from) * t));
}

}  // namespace

runtime::Colour night_scene(double daylight) {
  const runtime::Colour sky = sky_colour(daylight), veil = sky_colour(kVeilDaylight);
  const double t = veil_opacity(daylight);
  return runtime::Colour{mix(sky.r, veil.r, t), mix(sky.g, veil.g, t), mix(sky.b, veil.b, t)};
}

runtime::Colour readable_on_sky(runtime::Colour text, double daylight) {
  if (!is_night(daylight)) return text;
  return lift_to_contrast(text, night_scene(daylight), kReadableContrast);
}

void draw_daylight_overlay(runtime::Canvas& canvas, double daylight) {
  const double veil = veil_opacity(daylight);
  if (veil > 0) canvas.rect(-200, -200, 2120, 1280, sky_colour(kVeilDaylight), veil);
  canvas.sprite(static_cast<int>(Sprite::light), 0, 960, 540, 1.5, 1.5, 0, runtime::kWhite, daylight);
}

}  // namespace presentation
