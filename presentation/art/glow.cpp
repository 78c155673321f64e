// Soft overlays: the dark corners of the screen, the daylight glow and the title's light from the top
// left. They are smooth, so each is worked out on a coarse grid and stretched to size.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

#include "presentation/art/icon_art.h"
#include "presentation/art/image_ops.h"
#include "presentation/art/raster.h"
#include "presentation/palette.h"

namespace presentation::art {

namespace {

constexpr double kCoarse = 8;  // logical units per grid cell

double smoothstep(double a, double b, double x) {
  double t = std::clamp((x - a) / (b - a), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

// A picture of colour c whose alpha is alpha(d), d the elliptical distance from (cx, cy) in units of the
// radii (1 on the ellipse).
runtime::Image glow(double w, double h, double res, double cx, double cy, double rx, double ry,
                    runtime::Colour c, const std::function<double(double)>& alpha) {
  const int gw = static_cast<int>(std::ceil(w / kCoarse)) + 1,
            gh = static_cast<int>(std::ceil(h / kCoarse)) + 1;
  runtime::Image grid = blank_image(gw, gh);
  for (int y = 0; y < gh; ++y)
    for (int x = 0; x < gw; ++x) {
      const double dx = (x * kCoarse - cx) / rx, dy = (y * kCoarse - cy) / ry;
      const double a = std::clamp(alpha(std::sqrt(dx * dx + dy * dy)), 0.0, 1.0);
      const auto a8 = static_cast<std::uint32_t>(std::lround(a * 255));
      auto ch = [&](std::uint8_t v) { return (v * a8 + 127) / 255; };
      grid.argb[static_cast<std::size_t>(y) * gw + x] =
          (a8 << 24) | (ch(c.r) << 16) | (ch(c.g) << 8) | ch(c.b);
    }
  Raster r(w, h, res);
  // Grid points sit on the pixel centres they stand for; the stretch interpolates between them.
  const double s = kCoarse * res;
  paint_image_at(r.cr(), grid, -s / 2 + 0.5, -s / 2 + 0.5, s);
  return r.take();
}

}  // namespace

Frames draw_corner(double res) {
  // White, so the black tint it is drawn with makes it a shadow; d is 1 in the corners.
  const double w = 1920, h = 1080;
  return {glow(w, h, res, w / 2, h / 2, w / 2 * std::sqrt(2.0), h / 2 * std::sqrt(2.0),
               palette::Colour{255, 255, 255}, [](double d) { return 0.5 * smoothstep(0.275, 1.0, d * d); })};
}

Frames draw_light(double res) {
  // Warm daylight, brightest up and to the left of the middle where the sun stands.
  const double w = 1280, h = 720;
  return {glow(w, h, res, w * 0.42, h * 0.36, w * 0.6, w * 0.42, palette::kGlow,
               [](double d) { return 0.2 * (1 - smoothstep(0, 1, d)); })};
}

Frames draw_light_gradient(double res) {
  const double w = 1200, h = 600;
  return {glow(w, h, res, 0, 0, w * 0.95, h * 0.95, palette::kSunlight, [](double d) {
    double f = 1 - smoothstep(0, 1, d);
    return 0.9 * f * f;
  })};
}

}  // namespace presentation::art
