// The land's dressing, drawn with the kit so it sits in the same projection as the buildings.
#include "presentation/art/scenery.h"

#include <algorithm>
#include <cmath>

#include "presentation/palette.h"

namespace presentation::art {

namespace {
constexpr double kPi = 3.14159265358979323846;
}

// Paint order gives the crown its depth: a shaded ball first, then a plain one, then a smaller lit
// one at the top, each covering part of those before it.
void round_tree(const Kit& k, double u, double v, double size, Rgb leaf) {
  const double s = size;
  k.shadow_disc(u, v, 9 * s, 0.8);
  k.post(u, v, 0, 16 * s, 3.2 * s, rgb(0xA27A58));
  k.ball(u - 3 * s, v - 3 * s, 22 * s, 10 * s, shade(leaf, 0.15));
  k.ball(u + 4 * s, v + 1 * s, 19 * s, 8.5 * s, leaf);
  k.ball(u - 1 * s, v + 4 * s, 29 * s, 8 * s, lit(leaf, 0.15));
}

void pine(const Kit& k, double u, double v, double size, Rgb needles, bool snowy) {
  const double s = size;
  k.shadow_disc(u, v, 8 * s, 0.8);
  k.post(u, v, 0, 10 * s, 2.6 * s, rgb(0x9A7458));
  const Rgb snow = rgb(palette::kSnow);
  for (int i = 0; i < 3; ++i) {
    // Each tier is 15 high but starts only 9 above the last, so tiers overlap by 6 and hide the
    // joints. At size 1 they span 7 to 22, 16 to 31 and 25 to 40, with radii 11, 8.2 and 5.4.
    double h0 = (7 + i * 9) * s, r = (11 - i * 2.8) * s;
    k.cone(u, v, r, h0, h0 + 15 * s, i == 2 ? lit(needles, 0.1) : needles);
    // At 0.55 of its height a cone has narrowed to 0.45 of its base radius, so the cap sits flush
    // on the tier and shares its tip.
    if (snowy) k.cone(u, v, r * 0.45, h0 + 15 * s * 0.55, h0 + 15 * s, snow);
  }
}

void palm(const Kit& k, double u, double v, double size, double lean) {
  const double s = size;
  const Rgb trunk = rgb(0xC9A27A), frond = rgb(palette::kLeafDeep);
  k.shadow_disc(u + 8 * s * lean, v, 7 * s, 0.7);
  P top{};
  for (int i = 0; i < 8; ++i) {
    double t0 = i / 8.0, t1 = (i + 1) / 8.0;
    // The sideways shift grows with the square of the height, so the trunk leaves the ground
    // upright and bends more towards the crown. With lean 1 and size 1 it is 2.5 out halfway up
    // and 10 at the tip.
    P a = k.at(u + lean * 10 * s * t0 * t0, v, 34 * s * t0),
      b = k.at(u + lean * 10 * s * t1 * t1, v, 34 * s * t1);
    k.move(a);
    k.line(b);
    k.stroke(i % 2 ? trunk : shade(trunk, 0.2), 3.2 * s * k.k);
    // After the last segment this holds the trunk's tip, from which the fronds and the two discs
    // below are placed.
    top = b;
  }
  k.plain();
  for (int i = 0; i < 7; ++i) {
    // Cairo's y axis points down, so angles from -pi to 0 fan over the upper half. The extra 0.15
    // tilts the fan, leaving the last frond just below horizontal.
    double a = -kPi + i * kPi / 6 + 0.15;
    double len = (16 + 4 * (i % 2)) * s * k.k;
    cairo_new_path(k.cr);
    cairo_move_to(k.cr, top.x, top.y);
    cairo_curve_to(k.cr, top.x + std::cos(a) * len * 0.5, top.y + std::sin(a) * len * 0.5 - 5 * s * k.k,
                   top.x + std::cos(a) * len * 0.9, top.y + std::sin(a) * len * 0.3,
                   top.x + std::cos(a) * len, top.y + std::sin(a) * len * 0.3 + 6 * s * k.k);
    k.stroke(i % 2 ? frond : lit(frond, 0.2), 3 * s * k.k);
  }
  for (double d : {-2.0, 2.0}) {
    cairo_new_path(k.cr);
    cairo_arc(k.cr, top.x + d * s * k.k, top.y + 3 * s * k.k, 1.8 * s * k.k, 0, 2 * kPi);
    k.fill(rgb(0x8A6A48));
  }
}

void cactus(const Kit& k, double u, double v, double size) {
  const double s = size;
  const Rgb green = rgb(0x8CC48A);
  k.shadow_disc(u, v, 5 * s, 0.7);
  k.lathe(u, v, {{0, 3 * s}, {22 * s, 3 * s}, {25 * s, 1.5 * s}}, green);
  // Both arms start on the column's axis and are stroked after it, so they join its face without a
  // gap.
  k.move(k.at(u, v, 10 * s));
  k.line(k.at(u - 6 * s, v, 10 * s));
  k.line(k.at(u - 6 * s, v, 18 * s));
  k.stroke(green, 3 * s * k.k);
  k.move(k.at(u, v, 13 * s));
  k.line(k.at(u, v + 6 * s, 13 * s));
  k.line(k.at(u, v + 6 * s, 19 * s));
  k.stroke(shade(green, 0.15), 3 * s * k.k);
}

void bush(const Kit& k, double u, double v, double size, Rgb leaf) {
  const double s = size;
  k.shadow_disc(u, v, 6 * s, 0.6);
  k.ball(u - 2 * s, v - 2 * s, 4 * s, 4.5 * s, shade(leaf, 0.1));
  k.ball(u + 3 * s, v, 3.5 * s, 4 * s, leaf);
  k.ball(u, v + 3 * s, 5 * s, 3.8 * s, lit(leaf, 0.15));
}

// The seed alone settles the proportions, so a caller must keep passing the same one for a rock to
// hold its shape.
void rock(const Kit& k, double u, double v, double size, Rgb stone, std::uint32_t seed) {
  Rng rng(seed);
  const double s = size;
  double a = s * rng.range(0.8, 1.2), b = s * rng.range(0.7, 1.1), h = s * rng.range(0.6, 1.0);
  const V3 top{u - a * 0.15, v - b * 0.1, h};
  const V3 ring[6] = {{u - a, v - b * 0.2, 0}, {u - a * 0.3, v - b, 0}, {u + a * 0.7, v - b * 0.6, 0},
                      {u + a, v + b * 0.3, 0}, {u + a * 0.2, v + b, 0}, {u - a * 0.8, v + b * 0.7, 0}};
  k.shadow_disc(u, v, std::max(a, b), 0.6);
  // Facets run from the far side to the near one, so 3 and 4, facing the viewer, are painted last.
  // Plain counting order would let facet 5 cover part of them.
  for (int i : {0, 1, 2, 5, 3, 4}) k.facet({ring[i], ring[(i + 1) % 6], top}, stone, 0.3);
}

void flowers(const Kit& k, double u, double v, double spread, std::uint32_t seed) {
  Rng rng(seed);
  const Rgb colours[] = {rgb(0xFFF3F0), rgb(0xFFD25E), rgb(0xF59AB0), rgb(0xB9A6F2)};
  k.plain();
  for (int i = 0; i < 7; ++i) {
    P p = k.at(u + rng.range(-spread, spread), v + rng.range(-spread, spread), 0);
    cairo_new_path(k.cr);
    // The lower bound of 0.6 keeps the radius from falling below 0.78, so the dots stay visible in
    // small drawings.
    cairo_arc(k.cr, p.x, p.y, 1.3 * std::max(k.k, 0.6), 0, 2 * kPi);
    k.fill(colours[i % 4]);
  }
}

void fence(const Kit& k, V3 a, V3 b, double height, double gap, Rgb wood) {
  double len = std::hypot(b.u - a.u, b.v - a.v);
  // Rounding down stretches the spacing instead of leaving a short last bay: a length of 50 with
  // gap 12 gives 4 bays of 12.5 and 5 posts. The minimum of 1 puts a post at both ends of a short
  // run and keeps the division by n valid.
  int n = std::max(1, static_cast<int>(len / gap));
  for (double h : {height * 0.45, height * 0.85}) {
    k.move(k.at(a.u, a.v, h));
    k.line(k.at(b.u, b.v, h));
    k.stroke(wood, 1.1 * std::max(k.k, 0.6));
  }
  for (int i = 0; i <= n; ++i) {
    double t = static_cast<double>(i) / n;
    k.post(a.u + (b.u - a.u) * t, a.v + (b.v - a.v) * t, 0, height, 1.8, wood);
  }
}

void strip(const Kit& k, V3 a, V3 b, double width, Rgb c, double alpha) {
  double du = b.u - a.u, dv = b.v - a.v, len = std::hypot(du, dv);
  // Two equal points give no direction, and the division by len below would fail.
  if (len == 0) return;
  // This is the unit normal times half the width. A run of 10 along u with width 4 gives (0, 2),
  // so the edges lie 2 to either side in v.
  double nu = -dv / len * width / 2, nv = du / len * width / 2;
  k.poly({k.at(a.u + nu, a.v + nv, 0), k.at(b.u + nu, b.v + nv, 0), k.at(b.u - nu, b.v - nv, 0),
          k.at(a.u - nu, a.v - nv, 0)});
  k.fill(c, alpha);
}

void patch(const Kit& k, double u0, double u1, double v0, double v1, Rgb c, double alpha, double h) {
  // The corners go round the rectangle in turn; swapping two neighbours would make the outline
  // cross itself.
  k.poly({k.at(u0, v0, h), k.at(u1, v0, h), k.at(u1, v1, h), k.at(u0, v1, h)});
  k.fill(c, alpha);
}

void blob(const Kit& k, double u, double v, double r, Rgb c, double alpha) {
  k.disc(u, v, r, 0, c, alpha);
}

}  // namespace presentation::art
