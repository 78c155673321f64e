// The Rocky mountain's mineshaft: a timbered tunnel into a rock face, a headframe with its wheel and an
// ore cart; once owned its lanterns burn, the cart is loaded and a green flag flies.
#include <cmath>

#include "presentation/art/building_parts.h"
#include "presentation/art/icon_art.h"
#include "presentation/art/kit.h"
#include "presentation/art/land_features.h"
#include "presentation/art/raster.h"
#include "presentation/palette.h"

namespace presentation::art {

namespace {

constexpr double kPi = 3.14159265358979323846;

void lantern(const Kit& k, double u, double v, double h, bool lit_up) {
  const Rgb glow = rgb(palette::kGlow);
  P c = k.at(u, v, h);
  if (lit_up) {
    cairo_pattern_t* g = cairo_pattern_create_radial(c.x, c.y, 1, c.x, c.y, 14);
    cairo_pattern_add_color_stop_rgba(g, 0, glow.r, glow.g, glow.b, 0.7);
    cairo_pattern_add_color_stop_rgba(g, 1, glow.r, glow.g, glow.b, 0);
    k.plain();
    cairo_new_path(k.cr);
    cairo_arc(k.cr, c.x, c.y, 14, 0, 2 * kPi);
    cairo_set_source(k.cr, g);
    cairo_fill(k.cr);
    cairo_pattern_destroy(g);
  }
  k.box({u - 1.8, u + 1.8, v - 1.8, v + 1.8, h - 3, h + 3}, mat(lit_up ? glow : rgb(0x9AA0AC)));
}

runtime::Image mine(bool owned, double res) {
  Raster r(240, 200, res);
  Kit k(r.cr(), 120, 160);
  const Rgb rock = rgb(0xC49A7A), timber = rgb(0xB5834F), iron = rgb(0x7C8090);
  // The rock the tunnel is cut into: a craggy outcrop, with a flat face where the portal stands.
  k.shadow(-46, 30, -40, 10, 0.8);
  peak(k, -30, -22, 30, 74, shade(rock, 0.05), 1, 51);
  peak(k, 6, -26, 26, 58, rock, 1, 52);
  peak(k, -12, -6, 24, 50, lit(rock, 0.05), 1, 53);
  k.facet({{-24, 6, 0}, {16, 6, 0}, {14, 4, 40}, {-22, 4, 42}}, lit(rock, 0.1), 0.3);
  // The timbered portal on the rock's front.
  const double v = 6;
  k.on_left(v);
  cairo_new_path(k.cr);
  cairo_rectangle(k.cr, -14, 0, 24, 30);
  k.fill(rgb(0x2F2A36));
  k.post(-15, v + 0.5, 0, 32, 4, timber);
  k.post(11, v + 0.5, 0, 32, 4, timber);
  k.box({-18, 14, v - 1, v + 3, 30, 35}, mat(timber));
  // Rails out of the tunnel and the cart on them.
  for (double u : {-6.0, 2.0}) {
    k.move(k.at(u, v, 0.5));
    k.line(k.at(u, v + 40, 0.5));
    k.stroke(iron, 1.2);
  }
  for (double t = v + 2; t < v + 40; t += 6) {
    k.move(k.at(-9, t, 0.4));
    k.line(k.at(5, t, 0.4));
    k.stroke(timber, 1.6);
  }
  k.box({-9, 5, v + 16, v + 30, 3, 13}, mat(rgb(0x9AA3B5)));
  for (double t : {v + 19, v + 27}) {
    k.on_right(5);
    cairo_arc(k.cr, -t, 3, 2.6, 0, 2 * kPi);
    k.fill(rgb(0x3C3E48));
  }
  if (owned) {
    for (int i = 0; i < 6; ++i)
      k.ball(-6 + (i % 3) * 4.5, v + 20 + (i / 3) * 5, 14 + (i % 2), 2.6,
             i % 2 ? rgb(0xD9804A) : rgb(0xA7ADB8));
  }
  lantern(k, -15, v + 3, 26, owned);
  lantern(k, 11, v + 3, 26, owned);
  // The headframe: two legs, a brace and the winding wheel.
  const double hu = 38, hv = -16, top = 96;
  k.move(k.at(hu - 8, hv + 10, 0));
  k.line(k.at(hu, hv, top));
  k.line(k.at(hu + 8, hv - 10, 0));
  k.stroke(timber, 3);
  k.move(k.at(hu - 5, hv + 6, 40));
  k.line(k.at(hu + 5, hv - 6, 40));
  k.move(k.at(hu - 3, hv + 4, 64));
  k.line(k.at(hu + 3, hv - 4, 64));
  k.stroke(timber, 2);
  k.on_left(hv);
  cairo_new_path(k.cr);
  cairo_arc(k.cr, hu, top - 2, 11, 0, 2 * kPi);
  k.stroke(iron, 2.4);
  for (int i = 0; i < 4; ++i) {
    double a = i * kPi / 4;
    k.on_left(hv);
    cairo_move_to(k.cr, hu + std::cos(a) * 11, top - 2 + std::sin(a) * 11);
    cairo_line_to(k.cr, hu - std::cos(a) * 11, top - 2 - std::sin(a) * 11);
    k.stroke(iron, 1.2);
  }
  // The cable down to the tunnel mouth.
  k.move(k.at(hu - 10, hv, top - 2));
  k.line(k.at(-2, v, 34));
  k.stroke(rgb(0x4A4F66), 0.9);
  if (owned) {
    k.post(hu, hv, top, top + 18, 1.4, timber);
    pennant(k, hu, hv, top + 18, 14, rgb(palette::kOwned));
  }
  return r.take();
}

}  // namespace

Frames draw_mineshaft(double res) {
  Frames f;
  f.push_back(mine(false, res));
  f.push_back(mine(true, res));
  return f;
}

}  // namespace presentation::art
