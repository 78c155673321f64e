// Drawing of the program's icon, in a 512-unit square scaled to the size asked for.
#include "presentation/art/app_icon.h"

#include <cairo.h>

#include <initializer_list>

#include "presentation/art/colour.h"
#include "presentation/art/kit.h"
#include "presentation/art/raster.h"
#include "presentation/palette.h"

namespace presentation::art {

namespace {

namespace pal = palette;
constexpr double kUnits = 512;
constexpr double kPi = 3.14159265358979323846;

void set(cairo_t* cr, Rgb c) {
  cairo_set_source_rgb(cr, c.r, c.g, c.b);
}

void polygon(cairo_t* cr, std::initializer_list<P> points, Rgb fill) {
  cairo_new_path(cr);
  for (const P& p : points) cairo_line_to(cr, p.x, p.y);
  cairo_close_path(cr);
  set(cr, fill);
  cairo_fill(cr);
}

void sky_tile(cairo_t* cr) {
  constexpr double kLeft = 16, kRight = 496, kRadius = 96;
  cairo_new_path(cr);
  cairo_arc(cr, kRight - kRadius, kLeft + kRadius, kRadius, -kPi / 2, 0);
  cairo_arc(cr, kRight - kRadius, kRight - kRadius, kRadius, 0, kPi / 2);
  cairo_arc(cr, kLeft + kRadius, kRight - kRadius, kRadius, kPi / 2, kPi);
  cairo_arc(cr, kLeft + kRadius, kLeft + kRadius, kRadius, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, kLeft, 0, kRight);
  const Rgb top = rgb(pal::kSkyDay), bottom = rgb(pal::kSea);
  cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

// The island: a grass diamond on an earth slab over a rock that narrows to a point.
void island(cairo_t* cr) {
  const P left{62, 300}, front{256, 392}, right{450, 300}, back{256, 208};
  constexpr double kSlab = 58;
  polygon(cr, {{left.x, left.y + kSlab}, {right.x, right.y + kSlab}, {256, 486}},
          shade(rgb(pal::kCliffRock)));
  polygon(cr, {left, front, {front.x, front.y + kSlab}, {left.x, left.y + kSlab}}, rgb(pal::kCliffEarth));
  polygon(cr, {front, right, {right.x, right.y + kSlab}, {front.x, front.y + kSlab}},
          shade(rgb(pal::kCliffEarth)));
  polygon(cr, {left, front, right, back}, rgb(pal::kGrass));
}

// A house on the island's middle: plaster walls under a terracotta roof, lit from the upper left.
void house(cairo_t* cr) {
  const P left{176, 288}, front{256, 326}, right{336, 288};
  constexpr double kWall = 86;
  const P left_top{left.x, left.y - kWall}, front_top{front.x, front.y - kWall},
      right_top{right.x, right.y - kWall};
  polygon(cr, {left, front, front_top, left_top}, rgb(pal::kPlaster));
  polygon(cr, {front, right, right_top, front_top}, shade(rgb(pal::kPlaster)));
  // The door and a lit window.
  polygon(cr, {{206, 286}, {232, 298}, {232, 258}, {206, 246}}, rgb(pal::kWood));
  polygon(cr, {{276, 292}, {312, 275}, {312, 247}, {276, 264}}, rgb(pal::kWindowLit));
  const P apex{256, 132};
  polygon(cr, {{left_top.x - 14, left_top.y + 6}, {front_top.x, front_top.y + 14}, apex},
          rgb(pal::kTerracotta));
  polygon(cr, {{front_top.x, front_top.y + 14}, {right_top.x + 14, right_top.y + 6}, apex},
          shade(rgb(pal::kTerracotta)));
}

// The permit circle: a green disc with a white tick, as objectives pay them.
void permit(cairo_t* cr) {
  constexpr double kX = 398, kY = 124, kR = 62;
  cairo_new_path(cr);
  cairo_arc(cr, kX, kY, kR + 8, 0, 2 * kPi);
  set(cr, rgb(pal::kPlaster));
  cairo_fill(cr);
  cairo_arc(cr, kX, kY, kR, 0, 2 * kPi);
  set(cr, rgb(pal::kOwned));
  cairo_fill(cr);
  cairo_move_to(cr, kX - 30, kY + 2);
  cairo_line_to(cr, kX - 8, kY + 24);
  cairo_line_to(cr, kX + 32, kY - 20);
  cairo_set_line_width(cr, 17);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  set(cr, rgb(pal::kPlaster));
  cairo_stroke(cr);
}

}  // namespace

runtime::Image draw_app_icon(int size) {
  Raster r(kUnits, kUnits, size / kUnits);
  cairo_t* cr = r.cr();
  sky_tile(cr);
  island(cr);
  house(cr);
  permit(cr);
  return r.take();
}

}  // namespace presentation::art
