// Tropical buildings: hut on stilts, tree house, modern glass house, large house, stepped Mayan pyramid,
// and the two lights: campfire and lamp post.
#include <cmath>

#include "presentation/art/building_parts.h"
#include "presentation/art/estate_art.h"
#include "presentation/palette.h"

namespace presentation::art {

namespace {

using namespace palette;

// Paints five tropical buildings and two lights, splitting each into a body layer and a second
// layer for roofs, foliage, flames or the lantern. Repeated detail such as straw, rungs, panes and
// steps comes from loops over a position or a fraction t. Variation in the straw and the sparks is
// computed from the loop value, so a redraw gives the same picture. Objects that surround
// something else, such as the ring of stones, are painted in two parts around it. The table at the
// end feeds tropical_estates.
constexpr double kPi = 3.14159265358979323846;

void thatch_fringe(const Kit& k, double u0, double u1, double v0, double v1, double h, Rgb c) {
  // Ragged straw ends hanging from the two front eaves.
  for (double u = u0; u < u1; u += 2.2) {
    k.move(k.at(u, v1, h));
    // The fmod term varies the length without random numbers. It takes the sign of its first
    // argument, so it lies between -2 and 2 and a straw hangs between 1 and 5 units. At u = -22
    // the term is -0.6 and the drop is 2.4.
    k.line(k.at(u + 0.6, v1 + 0.4, h - 3 - std::fmod(u * 7.3, 2.0)));
    k.stroke(shade(c, 0.25), 1.1);
  }
  // The second eave uses another multiplier and an offset so that its pattern differs from the
  // first, and a darker shade because it is on the right-hand side.
  for (double v = v0; v < v1; v += 2.2) {
    k.move(k.at(u1, v, h));
    k.line(k.at(u1 + 0.4, v + 0.6, h - 3 - std::fmod(v * 5.1 + 9, 2.0)));
    k.stroke(shade(c, 0.5), 1.1);
  }
}

void wooden_hut(const Kit& k, Layer layer) {
  const Rgb bamboo = rgb(kBamboo), wood = rgb(kWood), thatch = rgb(kThatch);
  const double deck = 20;
  if (layer == Layer::body) {
    k.shadow(-20, 20, -18, 18);
    for (double u : {-16.0, 16.0})
      for (double v : {-14.0, 14.0}) k.post(u, v, 0, deck, 2.6, shade(wood, 0.15));
    // The deck follows the four posts and hides their tops at height 20. The walls then stand on
    // its upper face at 23.
    k.box({-21, 21, -19, 19, deck, deck + 3}, mat(wood));
    k.box({-14, 14, -12, 12, deck + 3, 46}, mat(bamboo));
    board_lines(k, -14, 14, -12, 12, deck + 3, 46, 3, bamboo);
    door_left(k, 12, -4, 4, deck + 3, 40, rgb(0x9A6B45));
    k.window_right(14, -6, 2, 31, 39, rgb(0x7B5A45), lit(bamboo, 0.3));
    // Ladder down to the ground on the left.
    for (double s : {-1.0, 1.0}) {
      k.move(k.at(-8 + s * 3.5, 19, deck + 3));
      k.line(k.at(-8 + s * 3.5, 30, 0));
      k.stroke(shade(wood, 0.2), 1.2);
    }
    for (double t = 0.15; t < 1; t += 0.2) {
      // Rungs use the same line as the rails, from v = 19 at height 23 down to v = 30 at the
      // ground. At t = 0.15 a rung is at v = 20.65 and height 19.55. Moving a rail end means
      // changing this formula too.
      double v = 19 + 11 * t, h = (deck + 3) * (1 - t);
      k.move(k.at(-11.5, v, h));
      k.line(k.at(-4.5, v, h));
      k.stroke(shade(wood, 0.2), 1);
    }
  } else {
    k.hip(-14, 14, -12, 12, 46, 70, 6, thatch, 8);
    // The fringe hangs from the roof's real edge: the walls' 14 and 12 plus the overhang of 8 give
    // 22 and 20.
    thatch_fringe(k, -22, 22, -20, 20, 46, thatch);
    for (double t : {0.35, 0.7}) {
      // At t = 0 the seam would lie on the front eave, at v = 20 from -22 to 22, and it shortens
      // and moves back as it climbs. At t = 0.35 it runs from -17.1 to 17.1 at height 54.4.
      double e = 8 + 14 * (1 - t);
      k.move(k.at(-e, 12 + 8 * (1 - t), 46 + 24 * t));
      k.line(k.at(e, 12 + 8 * (1 - t), 46 + 24 * t));
      k.stroke(shade(thatch, 0.35), 0.8, 0.7);
    }
  }
}

void leaves(const Kit& k, double u, double v, double h, double r, Rgb c) {
  k.ball(u, v, h, r, c);
}

void tree_house(const Kit& k, Layer layer) {
  const Rgb bark = rgb(0xB58A62), wood = rgb(kWood), leaf = rgb(kLeaf), deep = rgb(kLeafDeep);
  if (layer == Layer::body) {
    k.shadow_disc(0, 0, 24);
    // The crown behind the house.
    leaves(k, -14, -16, 86, 16, deep);
    leaves(k, 8, -18, 92, 15, deep);
    leaves(k, -20, 2, 78, 13, deep);
    // The trunk narrows from radius 13 at the roots to 5 at height 96. It runs behind the floor
    // and the cabin, which are painted after it.
    k.lathe(-2, -2, {{0, 13}, {6, 9}, {30, 7.5}, {60, 7}, {96, 5}}, bark);
    // Branches holding the floor.
    k.move(k.at(-2, -2, 40));
    k.line(k.at(16, 4, 50));
    k.move(k.at(-2, -2, 46));
    k.line(k.at(-16, 10, 52));
    k.stroke(shade(bark, 0.2), 3);
    k.box({-17, 17, -13, 15, 50, 53}, mat(wood));
    k.box({-12, 12, -8, 10, 53, 74}, mat(rgb(0xE9C38E)));
    board_lines(k, -12, 12, -8, 10, 53, 74, 4, rgb(0xE9C38E));
    k.window_left(10, -8, -1, 60, 68, rgb(kWindowLit), rgb(0xFFF3DD));
    door_left(k, 10, 3, 9, 53, 68, rgb(0x9A6B45));
    // A rope ladder.
    for (double s : {-1.0, 1.0}) {
      k.move(k.at(6 + s * 3, 15, 51));
      k.line(k.at(8 + s * 3, 24, 0));
      k.stroke(rgb(0xC9B48A), 0.9);
    }
    for (double t = 0.1; t < 1; t += 0.14) {
      // The rungs follow the ropes, which drift 2 units in u and 9 in v on the way down. Seven
      // values of t fit, from 0.1 to 0.94.
      double v = 15 + 9 * t, h = 51 * (1 - t);
      k.move(k.at(3 + 2 * t, v, h));
      k.line(k.at(9 + 2 * t, v, h));
      k.stroke(rgb(0xC9B48A), 0.9);
    }
  } else {
    k.gable_u(-12, 12, -8, 10, 74, 90, mat(kCoral), mat(rgb(0xE9C38E)), 3, 2);
    // These clumps come after the cabin roof and overlap it, while the darker ones in the body
    // layer stay behind the trunk.
    leaves(k, -6, -10, 104, 15, leaf);
    leaves(k, 14, -4, 98, 11, leaf);
    leaves(k, -20, 10, 92, 9, leaf);
    leaves(k, 4, 8, 106, 9, lit(leaf, 0.2));
  }
}

void modern_house(const Kit& k, Layer layer) {
  const Rgb white = rgb(kPlaster), glass = rgb(kGlass), wood = rgb(kWood), dark = rgb(0x4D566E);
  const Mat wall = mat(white);
  if (layer == Layer::body) {
    k.shadow(-28, 28, -22, 26);
    k.box({-27, 27, -18, 18, 0, 36}, wall);
    // Floor-to-ceiling glass on the left, a slatted wooden panel on the right.
    k.window_left(18, -24, 4, 2, 32, glass, dark);
    k.on_left(18);
    // Bars at -17, -10 and -3 split the glass from -24 to 4 into four panes of 7. They are
    // gathered in one path and stroked once.
    for (double u = -17; u < 4; u += 7) {
      cairo_move_to(k.cr, u, 2);
      cairo_line_to(k.cr, u, 32);
    }
    k.stroke(dark, 0.9);
    door_left(k, 18, 10, 18, 0, 28, rgb(0x6A7088));
    k.on_right(27);
    cairo_rectangle(k.cr, -12, 4, 22, 28);
    k.fill(shade(wood, 0.3));
    k.on_right(27);
    // From here x is the v coordinate, because the plane is the right-hand wall. Eight grooves run
    // from -10 to 7.5, inside the panel's -12 to 10.
    for (double x = -10; x < 10; x += 2.5) {
      cairo_move_to(k.cr, x, 4);
      cairo_line_to(k.cr, x, 32);
    }
    k.stroke(shade(wood, 0.6), 0.6);
    // The upper floor sticks out over the garden.
    k.box({-28, 14, -20, 25, 36, 40}, mat(dark));
    // The upper floor reaches v = 25 against 18 for the wall below and stops at u = 14, so the
    // lower roof from 14 to 27 is left free as the terrace.
    k.box({-28, 14, -20, 25, 40, 70}, wall);
    k.window_left(25, -25, 11, 46, 64, glass, dark);
    k.window_right(14, -16, 20, 46, 64, glass, dark);
  } else {
    k.box({-29, 15, -21, 26, 70, 73}, mat(dark));
    // A glass railing on the lower roof terrace, a planter and solar panels on the top.
    k.poly({k.at(14, 18, 36), k.at(27, 18, 36), k.at(27, 18, 42), k.at(14, 18, 42)});
    k.fill(glass, 0.55);
    k.poly({k.at(27, 18, 36), k.at(27, -18, 36), k.at(27, -18, 42), k.at(27, 18, 42)});
    k.fill(shade(glass, 0.2), 0.55);
    k.box({18, 25, -14, -6, 36, 40}, mat(wood));
    k.ball(21.5, -10, 43, 3.5, rgb(kLeaf));
    // Three panels start at -22, -11 and 0, each 9 wide with gaps of 2. Their lower edge at 74
    // clears the roof slab, which ends at 73.
    for (double u = -22; u < 8; u += 11)
      k.facet({{u, -14, 74}, {u + 9, -14, 74}, {u + 9, 2, 79}, {u, 2, 79}}, rgb(0x5E7FB8), 0.5);
  }
}

void big_house(const Kit& k, Layer layer) {
  const Rgb walls = rgb(kCream), roof = rgb(kTerracotta), glass = rgb(kGlass), trim = rgb(kPlaster);
  const Mat m = mat(walls);
  if (layer == Layer::body) {
    k.shadow(-29, 30, -21, 27);
    // The main block is complete before the wing is painted, because the wing stands in front and
    // hides part of its right side.
    k.box({-29, 21, -21, 19, 0, 52}, m);
    window_row_left(k, 19, -27, 5, 3, 30, 44, glass, trim);
    window_row_left(k, 19, -27, -5, 2, 8, 20, glass, trim);
    window_row_right(k, 21, -19, 17, 3, 30, 44, glass, trim);
    window_row_right(k, 21, -19, 17, 3, 8, 20, glass, trim);
    // The front wing with its own gable and a porch.
    k.box({5, 30, 3, 27, 0, 34}, m);
    k.window_left(27, 9, 16, 10, 24, glass, trim);
    door_left(k, 27, 20, 27, 0, 24, rgb(0x8C6A55));
    window_row_right(k, 30, 5, 25, 2, 10, 24, glass, trim);
  } else {
    // The chimney is painted twice: in full, so that the roof covers its lower part, then from 80
    // upward on top of the roof. Both boxes need the same footprint.
    k.box({8, 15, -12, -5, 52, 96}, mat(kBrick));
    k.hip(-29, 21, -21, 19, 52, 86, 20, roof, 4);
    k.box({8, 15, -12, -5, 80, 96}, mat(kBrick));
    k.box({7, 16, -13, -4, 96, 98}, mat(shade(rgb(kBrick), 0.2)));
    k.gable_v(5, 30, 3, 27, 34, 52, mat(roof), m, 3, 2);
    // The wing's ridge runs along v, so its gable faces this plane. At the window's top, height
    // 45, the gable is still about 9.7 wide, enough for a window of 7.
    k.window_left(27, 14, 21, 38, 45, glass, trim);
  }
}

void mayan_pyramid(const Kit& k, Layer layer) {
  const Rgb stone = rgb(kMossStone), moss = rgb(0x9CC98A);
  const int tiers = 5;
  const double step = 16;
  // Half widths shrink by 4.6 per tier: 31, 26.4, 21.8, 17.2 and 12.6. The stairs and the temple
  // also read this function, so they follow a change of slope.
  auto half = [](int i) { return 31.0 - 4.6 * i; };
  if (layer == Layer::body) {
    k.shadow(-31, 31, -31, 31);
    for (int i = 0; i < tiers; ++i) {
      double s = half(i);
      // Tiers are painted from the ground up, so each one covers the middle of the terrace below
      // it.
      k.box({-s, s, -s, s, i * step, (i + 1) * step}, mat(stone));
      k.sides({-s, s, -s, s, (i + 1) * step - 3, (i + 1) * step}, mat(lit(stone, 0.15)));
      // Moss creeping over the edges.
      k.on_left(s);
      cairo_arc(k.cr, s * 0.55, (i + 1) * step - 2, 3 + (i % 2), 0, kPi * 2);
      k.fill(moss, 0.8);
    }
    // The staircase up the front: a ramp of steps.
    const double w = 6, top = tiers * step;
    // The parameter t goes from the ground at v = 33, two units in front of the lowest tier, to
    // the top tier's face at v = 12.6 and height 80.
    auto stair = [&](double t) { return V3{0, half(0) + 2 - (half(0) + 2 - half(tiers - 1)) * t, top * t}; };
    V3 b = stair(0), e = stair(1);
    k.facet({{-w, b.v, 0}, {w, b.v, 0}, {w, e.v, top}, {-w, e.v, top}}, lit(stone, 0.2), 0.4);
    // A step of 0.05 in t raises the tread lines by 4 units each.
    for (double t = 0.05; t < 1; t += 0.05) {
      V3 p = stair(t);
      k.move(k.at(-w, p.v, p.h));
      k.line(k.at(w, p.v, p.h));
      k.stroke(shade(stone, 0.4), 0.7, 0.8);
    }
    // A darker strip 2 wide along the right edge gives the ramp the look of thickness.
    k.poly({k.at(w, b.v, 0), k.at(w + 2, b.v, 0), k.at(w + 2, e.v, top), k.at(w, e.v, top)});
    k.fill(shade(stone, 0.3));
  } else {
    // The temple is inset by 2 from the top tier, so its half width is 10.6, and it starts at 80,
    // where the last tier ends.
    const double s = half(tiers - 1) - 2, base = tiers * step;
    k.box({-s, s, -s, s, base, base + 15}, mat(lit(stone, 0.1)));
    k.on_left(s);
    cairo_rectangle(k.cr, -3.5, base, 7, 10);
    k.fill(rgb(0x4A4A3E));
    k.box({-s - 1.5, s + 1.5, -s - 1.5, s + 1.5, base + 15, base + 18}, mat(rgb(0xE0B870)));
    k.box({-s + 4, s - 4, -2, 2, base + 18, base + 30}, mat(lit(stone, 0.15)));
  }
}

void flame(const Kit& k, P base, double w, double h, Rgb c, double a) {
  cairo_t* cr = k.cr;
  k.plain();
  cairo_new_path(cr);
  // The base point is in picture space, so the tip is at base.y - h. The outline goes from the
  // left corner to the tip and down to the right corner, and the last curve sags below the base to
  // round it off. Here w is half the width.
  cairo_move_to(cr, base.x - w, base.y);
  cairo_curve_to(cr, base.x - w * 1.1, base.y - h * 0.45, base.x - w * 0.2, base.y - h * 0.6, base.x,
                 base.y - h);
  cairo_curve_to(cr, base.x + w * 0.3, base.y - h * 0.55, base.x + w * 1.15, base.y - h * 0.4, base.x + w,
                 base.y);
  cairo_curve_to(cr, base.x + w * 0.5, base.y + w * 0.35, base.x - w * 0.5, base.y + w * 0.35, base.x - w,
                 base.y);
  cairo_close_path(cr);
  k.fill(c, a);
}

void campfire(const Kit& k, Layer layer) {
  const Rgb stone = rgb(0xC5C2BC), log = rgb(kLog);
  if (layer == Layer::body) {
    k.shadow_disc(0, 0, 20, 0.7);
    k.disc(0, 0, 15, 0, rgb(0x8C7A6A), 0.6);
    // Sitting logs on two sides.
    k.box({-24, -14, 16, 22, 0, 5}, mat(log));
    k.box({14, 20, -22, -12, 0, 5}, mat(log));
    for (int i = 0; i < 10; ++i) {
      double a = i * kPi / 5 + 0.6;
      double u = std::cos(a) * 15, v = std::sin(a) * 15;
      // The sum u + v tells back from front. The stones are 36 degrees apart, so each has an
      // opposite one, and the ring splits into five behind the logs and five before them.
      if (u + v > 0) continue;  // the back half first
      k.ball(u, v, 2.2, 3.3, stone);
    }
    // Logs leaning together.
    for (double a : {0.3, 2.4, 4.4}) {
      k.move(k.at(std::cos(a) * 10, std::sin(a) * 10, 0));
      k.line(k.at(0, 0, 20));
      k.stroke(shade(log, 0.2), 3.2);
    }
    for (int i = 0; i < 10; ++i) {
      double a = i * kPi / 5 + 0.6;
      double u = std::cos(a) * 15, v = std::sin(a) * 15;
      // This test is the exact complement of the one above, so a stone is painted once and none is
      // lost. Both loops must keep the same angle and radius.
      if (u + v <= 0) continue;
      k.ball(u, v, 2.2, 3.3, stone);
    }
  } else {
    P b = k.at(0, 0, 4);
    // Flames are layered from the outer colours to the pale core, each covering the ones before
    // it. The fourth is the tallest at 66, and the last is short and opaque.
    flame(k, b, 13, 50, rgb(kFlame), 0.95);
    flame(k, {b.x - 6, b.y}, 6, 34, rgb(0xFF7A3C), 0.95);
    flame(k, {b.x + 6, b.y + 1}, 6, 38, rgb(0xFF8A3C), 0.95);
    flame(k, {b.x, b.y}, 9, 66, rgb(0xFFB347), 0.95);
    flame(k, {b.x, b.y + 1}, 5, 36, rgb(0xFFE28A), 1);
    // A kettle hanging from a tripod over the fire.
    for (double a : {0.9, 3.0, 5.1}) {
      k.move(k.at(std::cos(a) * 17, std::sin(a) * 17, 0));
      k.line(k.at(0, 0, 76));
      k.stroke(rgb(0x8C6A4E), 1.8);
    }
    k.move(k.at(0, 0, 76));
    k.line(k.at(0, 0, 66));
    k.stroke(rgb(0x4A4F66), 1);
    // The kettle's top at 66 meets the end of the cord. It is painted after the flames, so it
    // stands in front of them.
    k.lathe(0, 0, {{52, 4}, {56, 7.5}, {62, 7}, {66, 4}}, rgb(0x7C8090));
    // Sparks.
    for (int i = 0; i < 5; ++i) {
      P s = k.at(0, 0, 70 + i * 7);
      k.plain();
      cairo_new_path(k.cr);
      // The sine scatters the sparks sideways by up to 8: the first three shifts are 0, about 6.9
      // and about -7.
      cairo_arc(k.cr, s.x + std::sin(i * 2.1) * 8, s.y, 1.2, 0, 2 * kPi);
      k.fill(rgb(0xFFD27A), 0.9);
    }
  }
}

void lamp_post(const Kit& k, Layer layer) {
  const Rgb iron = rgb(0x6F7C99), glow = rgb(kGlow), paving = rgb(0xE3DDD0);
  if (layer == Layer::body) {
    k.shadow_disc(0, 0, 12, 0.6);
    k.box({-14, 14, -14, 14, 0, 2}, mat(paving));
    k.on_top(2);
    // Lines at -7, 0 and 7 in both directions divide the paving into sixteen squares with sides of
    // 7.
    for (double a = -14 + 7; a < 14; a += 7) {
      cairo_move_to(k.cr, a, -14);
      cairo_line_to(k.cr, a, 14);
      cairo_move_to(k.cr, -14, a);
      cairo_line_to(k.cr, 14, a);
    }
    k.stroke(shade(paving, 0.35), 0.6);
    k.box({-3.5, 3.5, -3.5, 3.5, 2, 10}, mat(iron));
    k.lathe(0, 0, {{10, 2.2}, {60, 1.6}, {96, 1.5}}, iron);
    // A clock on the post, facing the square.
    k.on_left(1.6);
    cairo_arc(k.cr, 0, 60, 7, 0, 2 * kPi);
    k.fill_keep(rgb(kPlaster));
    k.stroke(iron, 1.6);
    k.on_left(1.7);
    cairo_move_to(k.cr, 0, 60);
    // One hand points straight up and the shorter one to the right, so the clock shows three.
    cairo_line_to(k.cr, 0, 65);
    cairo_move_to(k.cr, 0, 60);
    cairo_line_to(k.cr, 3.5, 60);
    k.stroke(rgb(kInk), 1);
    // A bench beside the post.
    k.box({6, 24, 9, 14, 5, 7}, mat(kWood));
    k.box({6, 24, 13, 14.5, 7, 12}, mat(kWood));
    for (double u : {8.0, 22.0}) k.box({u - 1, u + 1, 9, 14, 0, 5}, mat(iron));
  } else {
    // The lantern with its warm glow.
    P c = k.at(0, 0, 104);
    // Opacity falls from 0.55 to 0 at radius 24, the same radius as the filled circle, so the glow
    // fades out with no visible edge. It is painted before the lantern and stays behind it.
    cairo_pattern_t* g = cairo_pattern_create_radial(c.x, c.y, 2, c.x, c.y, 24);
    cairo_pattern_add_color_stop_rgba(g, 0, glow.r, glow.g, glow.b, 0.55);
    cairo_pattern_add_color_stop_rgba(g, 1, glow.r, glow.g, glow.b, 0);
    k.plain();
    cairo_new_path(k.cr);
    cairo_arc(k.cr, c.x, c.y, 24, 0, 2 * kPi);
    cairo_set_source(k.cr, g);
    cairo_fill(k.cr);
    cairo_pattern_destroy(g);
    // The bracket starts at 94, below the post's top at 96, so the two overlap and no gap appears.
    k.box({-2.5, 2.5, -2.5, 2.5, 94, 97}, mat(iron));
    k.box({-4, 4, -4, 4, 97, 110}, mat(glow));
    k.sides({-4.6, 4.6, -4.6, 4.6, 97, 98.5}, mat(iron));
    k.hip(-4, 4, -4, 4, 110, 117, 0, iron, 1.5);
    k.ball(0, 0, 118.5, 1.6, iron);
  }
}

// The height ranges stop at the wall tops, for example 46 for the hut and 74 for the tree house.
// Entries without a final Rise value take the default from EstateArt.
const EstateArt kTropical[] = {
    {Sprite::wooden_hut, wooden_hut, {-20, 20, -18, 18, 0, 46}, Rise::plain},
    {Sprite::tree_house, tree_house, {-14, 14, -12, 12, 0, 74}},
    {Sprite::modern_house, modern_house, {-27, 27, -18, 22, 0, 70}},
    {Sprite::big_house, big_house, {-29, 29, -21, 25, 0, 52}},
    {Sprite::mayan_pyramid, mayan_pyramid, {-31, 31, -31, 31, 0, 48}},
    {Sprite::campfire, campfire, {-15, 15, -15, 15, 0, 0}, Rise::plain},
    {Sprite::lamp_post, lamp_post, {-10, 10, -10, 10, 0, 0}, Rise::plain},
};

}  // namespace

std::span<const EstateArt> tropical_estates() {
  return kTropical;
}

}  // namespace presentation::art
