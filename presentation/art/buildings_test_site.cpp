// Test site buildings: the plexiglass cube, the underground bunker under its mound, the test house, the
// nanocarbon room and the nuclear bunker with its cooling tower and trefoil.
#include <cmath>
#include <vector>

#include "presentation/art/building_parts.h"
#include "presentation/art/estate_art.h"
#include "presentation/palette.h"

namespace presentation::art {

namespace {

using namespace palette;

// Paints five test site buildings, splitting each into a body and a top layer. Small helpers draw
// straight edges, striped bands and the warning sign, and they work on the left-hand wall plane or
// between two points in space. Flat shapes on a wall use that wall's own axes, while the honeycomb
// cells and the web on the sphere are drawn in picture space around a projected point. Since later
// paint covers earlier paint, hidden sides come first or are skipped. The table at the end carries
// the functions out through test_site_estates.
constexpr double kPi = 3.14159265358979323846;

void edge(const Kit& k, V3 a, V3 b, Rgb c, double w) {
  k.move(k.at(a.u, a.v, a.h));
  k.line(k.at(b.u, b.v, b.h));
  k.stroke(c, w);
}

void plexiglass(const Kit& k, Layer layer) {
  const Rgb glass = rgb(kGlass), frame = rgb(0xEEF2F6), floor = rgb(0xD9DCE3);
  const double s = 24, h = 50;
  if (layer == Layer::body) {
    k.shadow(-s, s, -s, s, 0.7);
    k.box({-s, s, -s, s, 0, 2}, mat(floor));
    // Back frame, the furniture inside, then the glass walls in front.
    for (V3 a : {V3{-s, -s, 2}}) {
      // Three edges leave the far bottom corner: one up, one along u and one along v. They are
      // painted before the furniture, so it covers them.
      edge(k, a, {a.u, a.v, h}, shade(frame, 0.3), 2);
      edge(k, a, {s, -s, 2}, shade(frame, 0.3), 1.5);
      edge(k, a, {-s, s, 2}, shade(frame, 0.3), 1.5);
    }
    k.poly({k.at(-s, -s, 2), k.at(s, -s, 2), k.at(s, -s, h), k.at(-s, -s, h)});
    k.fill(glass, 0.35);
    k.poly({k.at(-s, -s, 2), k.at(-s, s, 2), k.at(-s, s, h), k.at(-s, -s, h)});
    k.fill(glass, 0.35);
    // The furniture goes between the back panes and the front panes. The front ones are
    // translucent and painted later, so they tint it and it looks enclosed.
    k.box({-8, 10, -10, 4, 2, 16}, mat(kCoral));
    k.box({-8, 10, -10, -6, 16, 30}, mat(kCoral));
    k.box({12, 18, 8, 14, 2, 22}, mat(rgb(kLeafDeep)));
    k.ball(15, 11, 26, 6, rgb(kLeaf));
    k.poly({k.at(-s, s, 2), k.at(s, s, 2), k.at(s, s, h), k.at(-s, s, h)});
    k.fill(glass, 0.45);
    k.poly({k.at(s, s, 2), k.at(s, -s, 2), k.at(s, -s, h), k.at(s, s, h)});
    k.fill(shade(glass, 0.2), 0.45);
    // Reflections across the glass.
    k.poly({k.at(-s + 6, s, 8), k.at(-s + 12, s, 8), k.at(-s + 24, s, 44), k.at(-s + 18, s, 44)});
    // The streak leans: its foot covers u from -18 to -12 at height 8, and its top covers 0 to 6
    // at height 44.
    k.fill(rgb(0xFFFFFF), 0.45);
    // The front frame follows the translucent panes, so its lines keep their full colour.
    edge(k, {-s, s, 2}, {s, s, 2}, frame, 2);
    edge(k, {s, s, 2}, {s, -s, 2}, frame, 2);
    edge(k, {-s, s, 2}, {-s, s, h}, frame, 2.2);
    edge(k, {s, -s, 2}, {s, -s, h}, frame, 2.2);
    edge(k, {s, s, 2}, {s, s, h}, frame, 2.4);
  } else {
    k.poly({k.at(-s, -s, h), k.at(s, -s, h), k.at(s, s, h), k.at(-s, s, h)});
    k.fill(lit(glass, 0.3), 0.5);
    // The first pair spells out its type and the loop takes its element type from it, which lets
    // the other three be plain braces.
    for (auto [a, b] : {std::pair<V3, V3>{{-s, -s, h}, {s, -s, h}},
                        {{-s, -s, h}, {-s, s, h}},
                        {{-s, s, h}, {s, s, h}},
                        {{s, -s, h}, {s, s, h}}})
      edge(k, a, b, frame, 2.2);
  }
}

void hazard_band(const Kit& k, double v, double u0, double u1, double h0, double h1) {
  k.on_left(v);
  cairo_rectangle(k.cr, u0, h0, u1 - u0, h1 - h0);
  k.fill(rgb(kHazard));
  for (double u = u0; u < u1; u += 5) {
    k.on_left(v);
    cairo_move_to(k.cr, u, h0);
    // A stripe is 2.5 wide and its top is shifted by the band's height, which gives a 45 degree
    // slant. Corners are clamped to u1 so that nothing passes the end. On a band from -28 to 28
    // with height 3, the last stripe starts at 27, its foot is cut at 28 and both top corners land
    // on 28, leaving a triangle.
    cairo_line_to(k.cr, std::min(u + 2.5, u1), h0);
    cairo_line_to(k.cr, std::min(u + 2.5 + (h1 - h0), u1), h1);
    cairo_line_to(k.cr, std::min(u + (h1 - h0), u1), h1);
    cairo_close_path(k.cr);
    k.fill(rgb(0x3A3A44));
  }
}

void bunk_under(const Kit& k, Layer layer) {
  const Rgb grass = rgb(kGrass), concrete = rgb(kConcrete), steel = rgb(kSteel);
  if (layer == Layer::body) {
    k.shadow_disc(-2, -2, 28);
    // A concrete apron two units wider than the mound goes down first, so a rim of it shows around
    // the grass.
    k.cylinder(-2, -2, 29, 0, 3, concrete, true);
    k.dome(-2, -2, 27, 3, 30, grass);
    // The concrete entrance cut into the front of the mound.
    k.box({-11, 11, 12, 27, 0, 18}, mat(concrete));
    k.box({-12, 12, 11, 28, 18, 21}, mat(shade(concrete, 0.1)));
    hazard_band(k, 27, -11, 11, 18, 21);
    door_left(k, 27, -6, 6, 0, 15, steel);
    k.on_left(27.1);
    cairo_arc(k.cr, 0, 8, 3, 0, 2 * kPi);
    k.stroke(shade(steel, 0.5), 0.9);
    // Vent pipes.
    k.cylinder(14, -14, 2.4, 20, 34, steel);
    k.cylinder(-18, 6, 2, 18, 28, steel);
  } else {
    // A lookout turret on top of the mound, and its antenna.
    k.cylinder(-2, -2, 5, 28, 64, rgb(kConcrete));
    k.box({-4, 4, 1, 3.5, 54, 58}, mat(rgb(0x3C3E48)), false);
    k.post(-2, -2, 64, 80, 1.8, rgb(0x8A93A6));
    // The crossbars run from u = -8 to 4, which centres them on the mast at -2.
    for (double h : {70.0, 76.0}) {
      k.move(k.at(-8, -2, h));
      k.line(k.at(4, -2, h));
      k.stroke(rgb(0x8A93A6), 1.2);
    }
    k.ball(-2, -2, 82, 2.2, rgb(kFlagRed));
  }
}

void test_house(const Kit& k, Layer layer) {
  const Rgb walls = rgb(0xF6E6A6), roof = rgb(kCoral), glass = rgb(kWindowDark), trim = rgb(kPlaster);
  const Mat m = mat(walls);
  if (layer == Layer::body) {
    k.shadow(-26, 26, -18, 18);
    k.box({-28, 28, -20, 20, 0, 3}, mat(kConcrete));
    k.box({-26, 26, -18, 18, 3, 48}, m);
    window_row_left(k, 18, -24, 24, 3, 28, 40, glass, trim);
    window_row_left(k, 18, -24, -4, 2, 10, 22, glass, trim);
    door_left(k, 18, 6, 14, 3, 24, rgb(0x8C6A55));
    // The target painted on the side wall.
    for (int i = 3; i > 0; --i) {
      // Discs are painted from the largest down, with radii 13.5, 9 and 4.5, because a larger one
      // painted later would hide the rest. Odd i gives red, so both the outer ring and the centre
      // are red.
      k.on_right(26);
      cairo_arc(k.cr, 0, 28, i * 4.5, 0, 2 * kPi);
      k.fill(i % 2 ? shade(rgb(kFlagRed), 0.3) : shade(trim, 0.3));
    }
    hazard_band(k, 20, -28, 28, 0, 3);
    // A measuring pole with red and white bands.
    for (int i = 0; i < 9; ++i) k.post(28, 22, i * 9, i * 9 + 9, 2.2, i % 2 ? rgb(kPlaster) : rgb(kFlagRed));
  } else {
    k.gable_u(-26, 26, -18, 18, 48, 74, mat(roof), m, 3, 2);
    // The lines span u from -29 to 29 and start at v = 21, which is the wall outline plus the
    // overhang of 3 passed to gable_u. These values have to move together.
    shingle_lines(k, -29, 29, 21, 0, 48, 74, roof);
  }
}

void nano(const Kit& k, Layer layer) {
  const Rgb carbon = rgb(0x9EA6BA), glow = rgb(0x7FE3F0);
  const double r = 28, h = 48;
  auto corner = [&](int i) {
    // Corners lie at 30 degrees plus multiples of 60. Index 6 comes back to corner 0 through the
    // periodic cosine and sine, so the last face needs no wrapping of i + 1.
    return V3{std::cos(i * kPi / 3 + kPi / 6) * r, std::sin(i * kPi / 3 + kPi / 6) * r, 0};
  };
  if (layer == Layer::body) {
    k.shadow_disc(0, 0, 26);
    // The hexagonal hall: faces from the back round to the front.
    const int order[] = {4, 3, 5, 2, 0, 1};
    for (int i : order) {
      V3 a = corner(i), b = corner(i + 1);
      double nu = (a.u + b.u) / 2, nv = (a.v + b.v) / 2;
      // The face's midpoint stands in for its outward direction. Faces 2, 3 and 4 give sums near
      // -24, -33 and -9 and are dropped, while 5, 0 and 1 are painted.
      if (nu + nv < -1) continue;  // faces turned away are hidden behind the rest
      k.facet({{a.u, a.v, 0}, {b.u, b.v, 0}, {b.u, b.v, h}, {a.u, a.v, h}}, carbon, 0.6);
      // A honeycomb of cells on the face.
      for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
          // Odd rows are shifted by half a cell, like bricks. Even rows put their cells at 0.11,
          // 0.33, 0.56 and 0.78 of the face's width, and odd rows at 0.22, 0.44, 0.67 and 0.89.
          double t = (col + 0.5 + (row % 2) * 0.5) / 4.5, hh = 7 + row * 11;
          if (t > 0.95) continue;
          V3 c{a.u + (b.u - a.u) * t, a.v + (b.v - a.v) * t, hh};
          P p = k.at(c.u, c.v, c.h);
          k.plain();
          cairo_new_path(k.cr);
          // With an empty path cairo treats the first line_to as a move_to, so the loop needs no
          // special first step. The hexagons are laid out in picture space and keep one shape on
          // every face.
          for (int j = 0; j < 6; ++j)
            cairo_line_to(k.cr, p.x + std::cos(j * kPi / 3) * 3.6, p.y + std::sin(j * kPi / 3) * 3.6);
          cairo_close_path(k.cr);
          k.stroke(glow, 0.8, 0.8);
        }
    }
    std::vector<P> top;
    for (int i = 0; i < 6; ++i) {
      V3 c = corner(i);
      top.push_back(k.at(c.u, c.v, h));
    }
    k.poly(top);
    k.edged(lit(carbon, 0.3), glow);
    k.window_left(r * 0.87, -6, 6, 0, 20, rgb(0x55657F), glow);
  } else {
    // A carbon sphere on top, its pentagons and hexagons hinted by a web of lines.
    const double hc = h + 17;
    // The post ends at hc - 10 = 55, inside the sphere, whose lowest point is at 50, so the joint
    // is hidden.
    k.post(0, 0, h, hc - 10, 4, shade(carbon, 0.2));
    k.ball(0, 0, hc, 15, carbon);
    P c = k.at(0, 0, hc);
    k.plain();
    for (int i = 0; i < 5; ++i) {
      // Subtracting a quarter turn puts the first spoke straight up, since picture y grows
      // downward. Spokes stop at 14.5, just within the sphere's radius of 15.
      double a = i * 2 * kPi / 5 - kPi / 2;
      cairo_new_path(k.cr);
      cairo_move_to(k.cr, c.x + std::cos(a) * 5, c.y + std::sin(a) * 5);
      cairo_line_to(k.cr, c.x + std::cos(a) * 14.5, c.y + std::sin(a) * 14.5);
      k.stroke(glow, 0.9, 0.9);
    }
    cairo_new_path(k.cr);
    // The sixth pass repeats the first corner and so closes the pentagon without close_path.
    for (int i = 0; i <= 5; ++i) {
      double a = i * 2 * kPi / 5 - kPi / 2;
      cairo_line_to(k.cr, c.x + std::cos(a) * 5, c.y + std::sin(a) * 5);
    }
    k.stroke(glow, 0.9, 0.9);
    cairo_new_path(k.cr);
    cairo_arc(k.cr, c.x, c.y, 10, 0, 2 * kPi);
    k.stroke(glow, 0.7, 0.6);
  }
}

void trefoil(const Kit& k, double v, double u, double h, double r) {
  k.on_left(v);
  cairo_arc(k.cr, u, h, r, 0, 2 * kPi);
  k.fill(rgb(kHazard));
  for (int i = 0; i < 3; ++i) {
    // Blades are centred at 90, 210 and 330 degrees and are 60 degrees wide, which leaves gaps of
    // the same size. Height grows upward on this plane, so the first blade points up.
    double a = kPi / 2 + i * 2 * kPi / 3;
    k.on_left(v);
    cairo_move_to(k.cr, u, h);
    cairo_arc(k.cr, u, h, r * 0.8, a - kPi / 6, a + kPi / 6);
    cairo_close_path(k.cr);
    k.fill(rgb(0x2F2F3A));
  }
  k.on_left(v);
  // The hub is painted over the blades' inner ends: a yellow disc of 0.24 r, then a dark one of
  // 0.15 r, which leaves a ring between them.
  cairo_arc(k.cr, u, h, r * 0.24, 0, 2 * kPi);
  k.fill(rgb(kHazard));
  k.on_left(v);
  cairo_arc(k.cr, u, h, r * 0.15, 0, 2 * kPi);
  k.fill(rgb(0x2F2F3A));
}

void bunk_nuclear(const Kit& k, Layer layer) {
  const Rgb concrete = rgb(kConcrete), steel = rgb(kSteel);
  if (layer == Layer::body) {
    k.shadow(-30, 30, -24, 24);
    // The cooling tower behind the bunker: a waisted shell.
    std::vector<P> tower;
    // The radius is a parabola in height: 17 at the ground, 11 at the waist at 72 and about 12.2
    // at the rim at 104. The bunker is painted afterwards and covers the tower's foot.
    for (double h = 0; h <= 104; h += 8) tower.push_back({h, 11 + 6 * std::pow((h - 72) / 72, 2)});
    k.lathe(-14, -14, tower, rgb(0xE4E2DC));
    // The rim uses the same formula with 104 - 72 = 32 written out, so a change to the profile or
    // the top height must be repeated here.
    k.ring(-14, -14, 11 + 6 * std::pow(32.0 / 72, 2), 104, rgb(0x8A8A94), 1.2);
    k.box({-30, 30, -20, 24, 0, 24}, mat(concrete));
    // The sloped faces go from the wall top at 24 to the flat roof at 34 and move 6 inward. The
    // one on the far u side is left out because it faces away.
    k.facet({{-30, -20, 24}, {30, -20, 24}, {24, -14, 34}, {-24, -14, 34}}, concrete);
    k.facet({{-30, 24, 24}, {30, 24, 24}, {24, 18, 34}, {-24, 18, 34}}, concrete);
    k.facet({{30, -20, 24}, {30, 24, 24}, {24, 18, 34}, {24, -14, 34}}, concrete);
    k.poly({k.at(-24, -14, 34), k.at(24, -14, 34), k.at(24, 18, 34), k.at(-24, 18, 34)});
    k.edged(lit(concrete, 0.4), shade(concrete, 0.5));
    hazard_band(k, 24, -30, 30, 0, 4);
    // The round blast door and the trefoil sign beside it.
    k.on_left(24);
    cairo_arc(k.cr, -10, 12, 9, 0, 2 * kPi);
    k.fill_keep(steel);
    k.stroke(shade(steel, 0.5), 1.2);
    k.on_left(24);
    cairo_arc(k.cr, -10, 12, 5, 0, 2 * kPi);
    k.stroke(shade(steel, 0.4), 1);
    trefoil(k, 24.1, 12, 13, 7);
  } else {
    // The smoke starts at 108, four above the tower's rim.
    smoke(k, -14, -14, 108, 0.8);
    k.post(20, 6, 34, 48, 1.4, rgb(0x8A93A6));
    k.ball(20, 6, 49, 1.8, rgb(kFlagRed));
  }
}

// The ranges follow the walls: the nuclear bunker ends at 34, its flat roof, and does not count
// the taller tower.
const EstateArt kTestSite[] = {
    {Sprite::plexiglass, plexiglass, {-24, 24, -24, 24, 0, 50}},
    {Sprite::bunk_under, bunk_under, {-27, 25, -27, 25, 0, 0}, Rise::plain},
    {Sprite::test_house, test_house, {-26, 26, -18, 18, 0, 48}},
    {Sprite::nano, nano, {-25, 25, -25, 25, 0, 48}},
    {Sprite::bunk_nuclear, bunk_nuclear, {-30, 30, -20, 24, 0, 34}},
};

}  // namespace

std::span<const EstateArt> test_site_estates() {
  return kTestSite;
}

}  // namespace presentation::art
