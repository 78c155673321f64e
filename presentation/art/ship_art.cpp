// The Island's ship: the sailing ship itself, bobbing on the swell, and the mooring it lies at, with water
// rippling round it.
#include <cmath>
#include <vector>

#include "presentation/art/colour.h"
#include "presentation/art/icon_art.h"
#include "presentation/art/kit.h"
#include "presentation/art/raster.h"
#include "presentation/art/scenery.h"
#include "presentation/palette.h"

namespace presentation::art {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kW = 160, kH = 120, kX = 80, kY = 90;

// Half the hull's width at a point along it (v runs from the stern, up right, to the bow, down left).
double beam(double v) {
  if (v > 10) return 13 * std::sqrt(std::max(0.0, 1 - (v - 10) / 28));
  return 13 - 3 * std::pow((10 - v) / 44, 2);
}

void hull(const Kit& k) {
  const Rgb wood = rgb(0xB9784A), deck = rgb(0xE6C08C), stripe = rgb(palette::kCream);
  const double deck_h = 13, v0 = -34, v1 = 38;
  std::vector<double> vs;
  for (double v = v0; v <= v1 + 0.01; v += 6) vs.push_back(v);
  // The starboard side (facing right) in strips, then the bow on the near side.
  for (std::size_t i = 0; i + 1 < vs.size(); ++i) {
    double a = vs[i], b = vs[i + 1];
    k.facet({{beam(a), a, deck_h}, {beam(b), b, deck_h}, {beam(b) * 0.7, b, 0}, {beam(a) * 0.7, a, 0}}, wood,
            0.2);
  }
  k.facet(
      {{beam(v0), v0, deck_h}, {-beam(v0), v0, deck_h}, {-beam(v0) * 0.7, v0, 0}, {beam(v0) * 0.7, v0, 0}},
      shade(wood, 0.1), 0.3);
  // A cream band below the rail and the deck.
  std::vector<P> band, top;
  for (double v : vs) band.push_back(k.at(beam(v), v, deck_h - 1));
  for (auto it = vs.rbegin(); it != vs.rend(); ++it) band.push_back(k.at(beam(*it) * 0.93, *it, deck_h - 4));
  k.poly(band);
  k.fill(shade(stripe, 0.25));
  for (double v : vs) top.push_back(k.at(beam(v), v, deck_h));
  for (auto it = vs.rbegin(); it != vs.rend(); ++it) top.push_back(k.at(-beam(*it), *it, deck_h));
  k.poly(top);
  k.edged(deck, shade(deck, 0.6));
  // The cabin at the stern.
  k.box({-8, 8, -32, -20, deck_h, deck_h + 9}, mat(wood));
  k.window_left(-20, -5, -1, deck_h + 3, deck_h + 7, rgb(palette::kWindowLit), stripe);
  k.window_left(-20, 1, 5, deck_h + 3, deck_h + 7, rgb(palette::kWindowLit), stripe);
}

void sail(const Kit& k, double v, double h0, double h1, double half, double billow, Rgb cloth) {
  // A square sail across the hull, bellied forward by the wind.
  const int n = 6;
  std::vector<P> pts;
  for (int i = 0; i <= n; ++i) {
    double u = -half + 2 * half * i / n, b = billow * std::sin(kPi * i / n);
    pts.push_back(k.at(u, v + b, h1));
  }
  for (int i = n; i >= 0; --i) {
    double u = -half * 0.9 + 1.8 * half * i / n, b = billow * 1.3 * std::sin(kPi * i / n);
    pts.push_back(k.at(u, v + b, h0));
  }
  k.poly(pts);
  k.edged(cloth, shade(cloth, 0.55), 0.8);
  k.move(k.at(0, v + billow, h1));
  k.line(k.at(0, v + billow * 1.3, h0));
  k.stroke(shade(cloth, 0.25), 0.7, 0.6);
}

runtime::Image ship_frame(double phase, double res) {
  Raster r(kW, kH, res);
  const double bob = std::sin(phase) * 1.6, roll = std::sin(phase + 0.8);
  Kit water(r.cr(), kX, kY);
  // Wake and foam round the waterline (they stay level).
  for (int i = 0; i < 2; ++i) {
    water.on_top(0);
    cairo_new_path(r.cr());
    cairo_save(r.cr());
    cairo_scale(r.cr(), 1, 1);
    cairo_translate(r.cr(), 0, 2);
    cairo_scale(r.cr(), 0.45 + 0.08 * i, 1.25 + 0.1 * i);
    cairo_arc(r.cr(), 0, 0, 32, 0, 2 * kPi);
    cairo_restore(r.cr());
    water.stroke(rgb(0xFFFFFF), 1.6 - 0.5 * i, 0.55 - 0.2 * i);
  }
  Kit k(r.cr(), kX, kY - bob);
  hull(k);
  const Rgb cloth = rgb(palette::kCanvas), wood = rgb(0x8C5E3C);
  for (double v : {-8.0, 16.0}) {
    double tall = v < 0 ? 78 : 66;
    k.move(k.at(0, v, 13));
    k.line(k.at(roll * 1.5, v, tall));
    k.stroke(wood, 2.4);
    sail(k, v + 2, 24, tall - 8, v < 0 ? 17 : 14, 4 + roll, cloth);
    sail(k, v + 2, tall - 6, tall - 1, v < 0 ? 11 : 9, 2, cloth);
  }
  // A triangular jib to the bow and the flag at the top of the main mast.
  k.poly({k.at(0, 16, 62), k.at(0, 40, 16), k.at(0, 22, 20)});
  k.edged(lit(cloth, 0.1), shade(cloth, 0.55), 0.8);
  P top = k.at(roll * 1.5, -8, 78);
  k.plain();
  cairo_new_path(r.cr());
  cairo_move_to(r.cr(), top.x, top.y);
  cairo_curve_to(r.cr(), top.x + 6, top.y - 1 + roll, top.x + 10, top.y + 2 - roll, top.x + 15, top.y + 2);
  cairo_line_to(r.cr(), top.x + 13, top.y + 5);
  cairo_curve_to(r.cr(), top.x + 9, top.y + 5 - roll, top.x + 5, top.y + 6 + roll, top.x, top.y + 6);
  cairo_close_path(r.cr());
  k.edged(rgb(palette::kFlagRed), shade(rgb(palette::kFlagRed), 0.5), 0.7);
  return r.take();
}

runtime::Image mooring_frame(double phase, double res) {
  Raster r(kW, kH, res);
  Kit k(r.cr(), kX, kY);
  cairo_t* cr = r.cr();
  // Rings of ripples spreading from the mooring.
  for (int i = 0; i < 3; ++i) {
    double t = std::fmod(phase / (2 * kPi) + i / 3.0, 1.0);
    k.on_top(0);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_scale(cr, 0.9, 1.3);
    cairo_arc(cr, 0, 0, 34 + 26 * t, 0, 2 * kPi);
    cairo_restore(cr);
    k.stroke(rgb(0xFFFFFF), 1.4, 0.45 * (1 - t));
  }
  // The end of the jetty with its posts, and a buoy riding the swell.
  const Rgb plank = rgb(0xC9A27A), post = rgb(0x8C6A4E);
  k.box({18, 34, -46, -20, 3, 5}, mat(plank));
  for (double v : {-44.0, -22.0}) {
    k.post(19, v, -4, 12, 2.4, post);
    k.post(33, v, -4, 12, 2.4, post);
  }
  k.post(26, -8, -4, 10, 3, post);
  k.disc(26, -8, 1.8, 10, lit(post, 0.3));
  const double bob = std::sin(phase) * 1.5;
  k.ball(-26, 34, 3 + bob, 4, rgb(palette::kFlagRed));
  k.ball(-26, 34, 7.5 + bob, 2, rgb(0xFFFFFF));
  return r.take();
}

}  // namespace

runtime::Image draw_ship_frame(int frame, double res) {
  return ship_frame(2 * kPi * frame / kShipFrames, res);
}

runtime::Image draw_mooring_frame(int frame, double res) {
  return mooring_frame(2 * kPi * frame / kShipFrames, res);
}

Frames draw_ship(double res) {
  Frames f;
  for (int i = 0; i < kShipFrames; ++i) f.push_back(draw_ship_frame(i, res));
  return f;
}

Frames draw_ship_hull(double res) {
  Frames f;
  for (int i = 0; i < kShipFrames; ++i) f.push_back(draw_mooring_frame(i, res));
  return f;
}

}  // namespace presentation::art
