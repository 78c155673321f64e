// The fifteen item pictures: coins, the rent collectors, the society member's hat, fruit and building
// materials. Bold shapes with dark outlines, as they are often shown small.
#include <cmath>
#include <functional>

#include "presentation/art/building_parts.h"
#include "presentation/art/colour.h"
#include "presentation/art/icon_art.h"
#include "presentation/art/kit.h"
#include "presentation/art/raster.h"
#include "presentation/palette.h"

namespace presentation::art {

namespace {

constexpr double kPi = 3.14159265358979323846;
const Rgb kOutline = rgb(0x3A3350);

void set(cairo_t* cr, Rgb c, double a = 1) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, a);
}

// Fills the current path with a soft light from the upper left, then outlines it.
void paint(cairo_t* cr, Rgb c, double x0, double y0, double x1, double y1, double line = 5) {
  // The gradient is laid out in the user space in force now, from the first corner given to the
  // second. Callers therefore pass roughly the bounds of their shape; past either end the end
  // colour simply continues.
  cairo_pattern_t* g = cairo_pattern_create_linear(x0, y0, x1, y1);
  Rgb a = lit(c, 0.45), b = shade(c, 0.3);
  cairo_pattern_add_color_stop_rgb(g, 0, a.r, a.g, a.b);
  cairo_pattern_add_color_stop_rgb(g, 0.5, c.r, c.g, c.b);
  cairo_pattern_add_color_stop_rgb(g, 1, b.r, b.g, b.b);
  cairo_set_source(cr, g);
  // The fill keeps the path because the outline below strokes the same one.
  cairo_fill_preserve(cr);
  // The context holds its own reference to the source pattern, so this releases just the local
  // one.
  cairo_pattern_destroy(g);
  set(cr, kOutline);
  cairo_set_line_width(cr, line);
  cairo_stroke(cr);
}

void ellipse(cairo_t* cr, double x, double y, double rx, double ry, double angle = 0) {
  ellipse_path(cr, x, y, rx, ry, angle);
}

// The leaf grows from its base at (x, y) along angle. As y points down, negative angles lean it
// upward.
void leaf(cairo_t* cr, double x, double y, double len, double angle) {
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, len * 0.3, -len * 0.35, len * 0.8, -len * 0.3, len, 0);
  cairo_curve_to(cr, len * 0.8, len * 0.3, len * 0.3, len * 0.35, 0, 0);
  // Cairo's path is not part of the saved state, so the turned shape survives the restore.
  // Painting afterwards keeps the light at the upper left whatever the leaf's angle.
  cairo_restore(cr);
  paint(cr, rgb(palette::kLeaf), x, y - len, x + len, y + len, 3.5);
}

// Three joined curves make the S and a second subpath makes the bar, so one stroke draws both. The
// size s is about half the height: the bar runs from 0.95 s above the centre to 0.95 s below.
void dollar(cairo_t* cr, double x, double y, double s, Rgb c) {
  cairo_new_path(cr);
  cairo_move_to(cr, x + s * 0.45, y - s * 0.5);
  cairo_curve_to(cr, x + s * 0.1, y - s * 0.85, x - s * 0.6, y - s * 0.6, x - s * 0.5, y - s * 0.2);
  cairo_curve_to(cr, x - s * 0.4, y + s * 0.15, x + s * 0.55, y - s * 0.05, x + s * 0.5, y + s * 0.35);
  cairo_curve_to(cr, x + s * 0.45, y + s * 0.8, x - s * 0.3, y + s * 0.8, x - s * 0.55, y + s * 0.45);
  cairo_move_to(cr, x, y - s * 0.95);
  cairo_line_to(cr, x, y + s * 0.95);
  set(cr, c);
  cairo_set_line_width(cr, s * 0.2);
  cairo_stroke(cr);
}

// The tilt is the ratio of vertical to horizontal radius: near 1 the coin faces the viewer, lower
// values lay it flat. With r = 40 and tilt 0.45 the face is 40 by 18, and the rim sits 7.2 lower,
// so a crescent of it shows beneath the face.
void coin(cairo_t* cr, double x, double y, double r, double tilt) {
  const Rgb green = rgb(0x59C96B);
  // The rim below, then the face.
  cairo_new_path(cr);
  ellipse(cr, x, y + r * 0.18, r, r * tilt);
  paint(cr, shade(green, 0.35), x - r, y, x + r, y + r);
  cairo_new_path(cr);
  ellipse(cr, x, y, r, r * tilt);
  paint(cr, green, x - r, y - r, x + r, y + r);
  // Flat coins have no room for the inner ring and sign. The stacked ones at 0.45 stay plain,
  // while those at 0.9 and 0.95 are marked.
  if (tilt > 0.6) {
    cairo_new_path(cr);
    ellipse(cr, x, y, r * 0.72, r * tilt * 0.72);
    set(cr, lit(green, 0.5), 0.9);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The sign shrinks with the tilt to stay inside the ring: for r = 72 and tilt 0.95, s is 34.2
    // and the bar reaches 32.5 from the centre, against a ring height of 49.2.
    dollar(cr, x, y, r * 0.5 * tilt, rgb(0xFFFFFF));
  }
}

// The board is drawn around its own centre. Unlike in the leaf, painting happens inside the
// transform, so the light turns with the board and outlines scale too: a width of 5 becomes 6 at s
// = 1.2.
void clipboard(cairo_t* cr, double x, double y, double s, double angle) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_scale(cr, s, s);
  cairo_new_path(cr);
  cairo_rectangle(cr, -40, -52, 80, 104);
  paint(cr, rgb(0xC98F5A), -40, -52, 40, 52);
  cairo_new_path(cr);
  cairo_rectangle(cr, -31, -40, 62, 84);
  set(cr, rgb(0xFFFDF6));
  cairo_fill(cr);
  // This rules four lines, at -24, -13, -2 and 9; the next step lands on 20 and ends the loop.
  for (double ly = -24; ly < 20; ly += 11) {
    cairo_new_path(cr);
    cairo_move_to(cr, -22, ly);
    cairo_line_to(cr, 22, ly);
    set(cr, rgb(0xB8C4D8));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  // The metal clip comes last, because it straddles the board's top edge at -52 and must cover
  // both board and paper.
  cairo_new_path(cr);
  cairo_rectangle(cr, -16, -60, 32, 16);
  paint(cr, rgb(0xB9C2CF), -16, -60, 16, -44, 4);
  cairo_restore(cr);
}

// Pictures are designed on a square of 192 units centred on (96, 96), with res passed on to the
// raster. The round joins and caps set here hold for each stroke that does not choose its own.
runtime::Image item(double res, const std::function<void(cairo_t*)>& draw) {
  Raster r(192, 192, res);
  cairo_set_line_join(r.cr(), CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(r.cr(), CAIRO_LINE_CAP_ROUND);
  draw(r.cr());
  return r.take();
}

void coins(cairo_t* cr) {
  // The stack is built from the bottom up, with centres at y = 140, 122, 104 and 86, so each coin
  // overlaps the one below it. The upright coin follows and stands in front.
  for (int i = 0; i < 4; ++i) coin(cr, 78, 140 - i * 18, 40, 0.45);
  coin(cr, 122, 110, 36, 0.95);
}

void big_coin(cairo_t* cr) {
  coin(cr, 96, 92, 72, 0.95);
}

void rent_collector(cairo_t* cr) {
  clipboard(cr, 88, 96, 1.2, -0.12);
  coin(cr, 130, 138, 30, 0.9);
}

// Painting order gives the depth: two boards fanned outward, the straight one over them, then the
// coin.
void collector_team(cairo_t* cr) {
  clipboard(cr, 66, 92, 0.95, -0.3);
  clipboard(cr, 126, 92, 0.95, 0.3);
  clipboard(cr, 96, 102, 1.0, 0);
  coin(cr, 140, 146, 24, 0.9);
}

void society_member(cairo_t* cr) {
  // A top hat with a gold band, a bow tie and a monocle on its chain.
  cairo_new_path(cr);
  ellipse(cr, 96, 118, 70, 18);
  paint(cr, rgb(0x4E5478), 26, 100, 166, 136);
  // The crown goes over the brim already painted, and its curved lower edge hides the brim's
  // middle.
  cairo_new_path(cr);
  cairo_move_to(cr, 56, 118);
  cairo_line_to(cr, 62, 30);
  cairo_curve_to(cr, 80, 22, 112, 22, 130, 30);
  cairo_line_to(cr, 136, 118);
  cairo_curve_to(cr, 110, 128, 82, 128, 56, 118);
  cairo_close_path(cr);
  paint(cr, rgb(0x5C6390), 56, 30, 136, 120);
  // The band's ends follow the crown's slanted sides, which are at about x = 57.5 for y = 96.
  // Moving the crown's corners means moving these too.
  cairo_new_path(cr);
  cairo_move_to(cr, 58, 96);
  cairo_curve_to(cr, 82, 106, 110, 106, 134, 96);
  cairo_line_to(cr, 135, 110);
  cairo_curve_to(cr, 110, 120, 82, 120, 57, 110);
  cairo_close_path(cr);
  paint(cr, rgb(palette::kGold), 58, 96, 134, 118, 3.5);
  // Both wings of the bow are subpaths of one path meeting at (96, 160), so they share a gradient
  // and an outline call. The knot is then painted over the join.
  cairo_new_path(cr);
  cairo_move_to(cr, 96, 160);
  cairo_line_to(cr, 70, 146);
  cairo_line_to(cr, 70, 174);
  cairo_close_path(cr);
  cairo_move_to(cr, 96, 160);
  cairo_line_to(cr, 122, 146);
  cairo_line_to(cr, 122, 174);
  cairo_close_path(cr);
  paint(cr, rgb(palette::kFlagRed), 70, 146, 122, 174, 4);
  cairo_new_path(cr);
  cairo_arc(cr, 96, 160, 7, 0, 2 * kPi);
  paint(cr, shade(rgb(palette::kFlagRed), 0.2), 89, 153, 103, 167, 3);
  cairo_new_path(cr);
  cairo_arc(cr, 152, 150, 16, 0, 2 * kPi);
  set(cr, rgb(0xDDF3FC), 0.8);
  cairo_fill_preserve(cr);
  set(cr, rgb(palette::kGold));
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  // The chain starts about 15 units from the monocle's centre, just within its rim of radius 16,
  // so the two gold strokes run together.
  cairo_new_path(cr);
  cairo_move_to(cr, 146, 136);
  cairo_curve_to(cr, 140, 120, 146, 110, 136, 100);
  set(cr, rgb(palette::kGold));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
}

void mango(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, 60, 70);
  cairo_curve_to(cr, 90, 30, 160, 50, 156, 110);
  cairo_curve_to(cr, 152, 160, 80, 172, 52, 136);
  cairo_curve_to(cr, 36, 116, 44, 90, 60, 70);
  cairo_close_path(cr);
  // The skin changes hue from red through orange to yellow-green, which the one-colour paint
  // helper cannot do, so its fill and outline steps are repeated here with a custom gradient.
  cairo_pattern_t* g = cairo_pattern_create_linear(50, 60, 150, 160);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.98, 0.45, 0.35);
  cairo_pattern_add_color_stop_rgb(g, 0.5, 1.0, 0.72, 0.28);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.85, 0.78, 0.25);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  set(cr, kOutline);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  leaf(cr, 74, 58, 44, -0.9);
  cairo_new_path(cr);
  ellipse(cr, 82, 84, 16, 9, -0.6);
  set(cr, rgb(0xFFFFFF), 0.45);
  cairo_fill(cr);
}

// The shape turns about (96 + dx, 96 + dy). Painting after the restore gives the bananas of a
// bunch one shared gradient, so the light runs across the whole bunch.
void banana_shape(cairo_t* cr, double dx, double dy, double rot) {
  cairo_save(cr);
  cairo_translate(cr, 96 + dx, 96 + dy);
  cairo_rotate(cr, rot);
  cairo_new_path(cr);
  cairo_move_to(cr, -62, -30);
  cairo_curve_to(cr, -40, 30, 30, 44, 64, 0);
  cairo_curve_to(cr, 44, 18, -10, 18, -48, -36);
  cairo_close_path(cr);
  cairo_restore(cr);
  paint(cr, rgb(0xFFD94A), 30, 40, 150, 150);
}

void banana(cairo_t* cr) {
  // Drawn from top to bottom, so each lower banana overlaps the one above.
  banana_shape(cr, -4, -18, 0.15);
  banana_shape(cr, 0, 6, 0);
  banana_shape(cr, 6, 26, -0.15);
  // The stem is painted over the middle banana's end, which lands at (34, 66).
  cairo_new_path(cr);
  cairo_rectangle(cr, 26, 52, 18, 16);
  paint(cr, rgb(0x8C9A4A), 26, 52, 44, 68, 4);
}

void raspberry(cairo_t* cr) {
  const Rgb red = rgb(0xE8486A);
  const int rows[] = {4, 5, 4, 3, 2};
  for (int r = 0; r < 5; ++r)
    for (int i = 0; i < rows[r]; ++i) {
      // Each row is centred on x = 96. A row of 4 gives 63, 85, 107 and 129; dividing by 2.0 keeps
      // the half step that integer division would lose for even rows. A radius of 13 at a spacing
      // of 22 makes neighbours overlap.
      double x = 96 + (i - (rows[r] - 1) / 2.0) * 22, y = 74 + r * 20;
      cairo_new_path(cr);
      cairo_arc(cr, x, y, 13, 0, 2 * kPi);
      paint(cr, red, x - 13, y - 13, x + 13, y + 13, 3.5);
      cairo_new_path(cr);
      cairo_arc(cr, x - 4, y - 4, 3.5, 0, 2 * kPi);
      set(cr, rgb(0xFFFFFF), 0.6);
      cairo_fill(cr);
    }
  // The angles fan the leaves around straight up, which is about -1.57.
  for (double a : {-2.4, -1.6, -0.8}) leaf(cr, 96, 58, 34, a);
}

void plum(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_arc(cr, 96, 108, 56, 0, 2 * kPi);
  paint(cr, rgb(0x9A5BC8), 40, 52, 152, 164);
  cairo_new_path(cr);
  cairo_move_to(cr, 96, 56);
  cairo_curve_to(cr, 88, 80, 90, 130, 100, 160);
  set(cr, shade(rgb(0x9A5BC8), 0.4), 0.7);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_new_path(cr);
  ellipse(cr, 72, 86, 14, 9, -0.7);
  set(cr, rgb(0xFFFFFF), 0.45);
  cairo_fill(cr);
  // The stalk starts at (96, 56), where the crease also begins, so the two meet in the same
  // dimple.
  cairo_new_path(cr);
  cairo_move_to(cr, 96, 56);
  cairo_curve_to(cr, 98, 40, 104, 30, 112, 24);
  set(cr, rgb(0x7A5A3A));
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  leaf(cr, 104, 36, 42, -0.4);
}

void mixed_fruit(cairo_t* cr) {
  // Fruit heaped in a wicker basket.
  cairo_new_path(cr);
  cairo_arc(cr, 70, 96, 30, 0, 2 * kPi);
  paint(cr, rgb(0x9A5BC8), 40, 66, 100, 126, 4);
  cairo_new_path(cr);
  ellipse(cr, 120, 90, 34, 26, 0.3);
  paint(cr, rgb(0xFFA84A), 86, 64, 154, 116, 4);
  // The banana lies across the plum and mango, and the raspberries after it rest on top.
  cairo_new_path(cr);
  cairo_move_to(cr, 40, 78);
  cairo_curve_to(cr, 70, 120, 130, 110, 160, 70);
  cairo_curve_to(cr, 130, 96, 80, 100, 52, 70);
  cairo_close_path(cr);
  paint(cr, rgb(0xFFD94A), 40, 70, 160, 120, 4);
  for (double x : {88.0, 102.0}) {
    cairo_new_path(cr);
    cairo_arc(cr, x, 104, 11, 0, 2 * kPi);
    paint(cr, rgb(0xE8486A), x - 11, 93, x + 11, 115, 3);
  }
  // The basket is painted after the fruit to hide what sits below its rim at y = 108; the
  // raspberries, for example, reach down to 115.
  cairo_new_path(cr);
  cairo_move_to(cr, 30, 108);
  cairo_line_to(cr, 162, 108);
  cairo_line_to(cr, 146, 166);
  cairo_line_to(cr, 46, 166);
  cairo_close_path(cr);
  paint(cr, rgb(0xD9A865), 30, 108, 162, 166);
  // Three weave lines result, at 122, 136 and 150, since 164 fails the test.
  for (double y = 122; y < 164; y += 14) {
    cairo_new_path(cr);
    cairo_move_to(cr, 38, y);
    cairo_line_to(cr, 154, y);
    set(cr, shade(rgb(0xD9A865), 0.4));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
}

// The building materials, as little isometric samples.
void material(cairo_t* cr, const std::function<void(const Kit&)>& draw) {
  // The sample's origin sits below the middle to leave room for height: at 1.9 units per step, a
  // wall 52 high rises 98.8, from y = 120 to about 21.
  Kit k(cr, 96, 120, 1.9);
  draw(k);
}

void cardboard_wall(cairo_t* cr) {
  material(cr, [](const Kit& k) {
    const Rgb card = rgb(0xD9AE78);
    k.box({-34, 34, -4, 4, 0, 52}, mat(card));
    // Eleven flutes, from u = -30 to 30, are drawn on the face at v = 4, the box's front. They
    // stop one unit short of its top and bottom edges.
    for (double u = -30; u < 34; u += 6) {
      k.move(k.at(u, 4, 1));
      k.line(k.at(u, 4, 51));
      k.stroke(shade(card, 0.3), 1.2, 0.8);
    }
    // The tape strip follows the flutes because it has to cover those at -6, 0 and 6.
    k.poly({k.at(-6, 4, 0), k.at(6, 4, 0), k.at(6, 4, 52), k.at(-6, 4, 52)});
    k.fill(rgb(0xEBD7A8), 0.9);
  });
}

void floor_tiling(cairo_t* cr) {
  material(cr, [](const Kit& k) {
    const Rgb a = rgb(0xF6EBD3), b = rgb(palette::kTerracotta);
    k.box({-36, 36, -36, 36, 0, 5}, mat(shade(a, 0.1)));
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j) {
        // Four cells of 18 fill the slab's 72 units. Each tile spans 1 to 17 of its cell, so the
        // slab shows through as joints 2 wide between tiles. Height 5 is the slab's top.
        double u = -36 + i * 18, v = -36 + j * 18;
        k.poly(
            {k.at(u + 1, v + 1, 5), k.at(u + 17, v + 1, 5), k.at(u + 17, v + 17, 5), k.at(u + 1, v + 17, 5)});
        k.fill(lit((i + j) % 2 ? a : b, 0.25));
      }
  });
}

void ceiling_fan(cairo_t* cr) {
  const Rgb wood = rgb(palette::kWood), metal = rgb(0xC9D2DC);
  cairo_new_path(cr);
  cairo_rectangle(cr, 90, 20, 12, 56);
  paint(cr, metal, 90, 20, 102, 76, 4);
  for (int i = 0; i < 4; ++i) {
    // The offset of 0.4 keeps the blades off the picture's axes.
    double a = i * kPi / 2 + 0.4;
    cairo_new_path(cr);
    // The circle of blades is flattened to 46 by 20 to be seen at a slant, so each blade's
    // direction must come from the flattened offset: the first, at 0.4, is drawn at about 0.18.
    ellipse(cr, 96 + std::cos(a) * 46, 100 + std::sin(a) * 20, 42, 11,
            std::atan2(std::sin(a) * 20, std::cos(a) * 46));
    paint(cr, wood, 40, 80, 150, 130, 4);
  }
  // The hub covers the blades' inner ends, and the lamp then overlaps the hub from below.
  cairo_new_path(cr);
  ellipse(cr, 96, 96, 22, 14);
  paint(cr, metal, 74, 82, 118, 110, 4);
  cairo_new_path(cr);
  ellipse(cr, 96, 116, 14, 10);
  paint(cr, rgb(palette::kGlow), 82, 106, 110, 126, 3.5);
}

void brick_wall(cairo_t* cr) {
  material(cr, [](const Kit& k) {
    const Rgb brick = rgb(palette::kBrick), mortar = rgb(0xF0E6DA);
    k.box({-34, 34, -8, 8, 0, 48}, mat(mortar));
    for (int row = 0; row < 6; ++row) {
      // Six courses of 8 fill the wall's height of 48. Bricks span 1 to 7.5 of a course, leaving
      // 1.5 of mortar between courses.
      const double h = row * 8;
      for (double u = -34 + (row % 2) * 6; u < 34; u += 12) {
        // The clamp cuts the last brick at the wall's corner: in even courses it starts at 26 and
        // would reach 37, so it ends at 34.
        double a = std::max(u, -34.0), b = std::min(u + 11, 34.0);
        k.poly({k.at(a, 8, h + 1), k.at(b, 8, h + 1), k.at(b, 8, h + 7.5), k.at(a, 8, h + 7.5)});
        k.fill(row % 3 ? brick : lit(brick, 0.15));
      }
      // The end face is laid from the near corner backward, with odd courses shifted by half a
      // brick. They start at 4 and -4, and the second is cut from -11 to -8.
      for (double v = 8 - (row % 2) * 4; v > -8; v -= 8) {
        double a = std::min(v, 8.0), b = std::max(v - 7, -8.0);
        k.poly({k.at(34, a, h + 1), k.at(34, b, h + 1), k.at(34, b, h + 7.5), k.at(34, a, h + 7.5)});
        k.fill(shade(brick, 0.3));
      }
    }
  });
}

void fake_grass(cairo_t* cr) {
  material(cr, [](const Kit& k) {
    const Rgb grass = rgb(0x7FD46A);
    k.box({-36, 36, -36, 36, 0, 4}, mat(grass));
    // The fixed seed fixes the sequence of draws, so adding a draw inside the loop changes all the
    // blades after it.
    Rng rng(5);
    for (int i = 0; i < 140; ++i) {
      // Roots stay 2 units inside the slab's edge, which matches the sideways lean of up to 2 for
      // the tips.
      double u = rng.range(-34, 34), v = rng.range(-34, 34);
      k.move(k.at(u, v, 4));
      k.line(k.at(u + rng.range(-2, 2), v, 4 + rng.range(5, 9)));
      k.stroke(i % 3 ? lit(grass, 0.3) : shade(grass, 0.2), 1.4);
    }
  });
}

}  // namespace

Frames draw_items(double res) {
  // The position in this table is the frame's index in the result, from coins at 0 to fake_grass
  // at 14, so reordering it changes which picture an index gives.
  const std::function<void(cairo_t*)> pictures[] = {
      coins, big_coin,    rent_collector, collector_team, society_member, mango,      banana,    raspberry,
      plum,  mixed_fruit, cardboard_wall, floor_tiling,   ceiling_fan,    brick_wall, fake_grass};
  Frames f;
  for (const auto& p : pictures) f.push_back(item(res, p));
  return f;
}

}  // namespace presentation::art
