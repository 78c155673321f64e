// The six crop icons shown on farm plots, in colour and in grey for vacant plots.
#include <cmath>
#include <functional>

#include "presentation/art/colour.h"
#include "presentation/art/icon_art.h"
#include "presentation/art/image_ops.h"
#include "presentation/art/raster.h"
#include "presentation/palette.h"

namespace presentation::art {

namespace {

// Draws each crop on its own 32 by 32 raster, mostly from two shared pieces: shaded blobs with a
// dark outline, and thick green lines for stems and leaves. draw_crops walks a table of picture
// functions and pushes one frame for each. It sets round joins and caps before calling a picture,
// and the line ends depend on them. Greying comes last, on the finished image, so both variants
// share the same shapes.
constexpr double kPi = 3.14159265358979323846;

void set(cairo_t* cr, Rgb c) {
  cairo_set_source_rgb(cr, c.r, c.g, c.b);
}

void blob(cairo_t* cr, double x, double y, double rx, double ry, double angle, Rgb c) {
  cairo_new_path(cr);
  ellipse_path(cr, x, y, rx, ry, angle);
  // The gradient starts up and to the left of the centre, which puts the highlight there. For the
  // first potato, at (12, 19) with radii 8 and 6, it starts at (9.2, 16.6) and ends on a circle of
  // radius 9.6.
  cairo_pattern_t* g =
      cairo_pattern_create_radial(x - rx * 0.35, y - ry * 0.4, 0, x, y, std::max(rx, ry) * 1.2);
  Rgb a = lit(c, 0.5), b = shade(c, 0.25);
  cairo_pattern_add_color_stop_rgb(g, 0, a.r, a.g, a.b);
  cairo_pattern_add_color_stop_rgb(g, 1, b.r, b.g, b.b);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  // The context holds its own reference to the pattern, so ours can be dropped here.
  cairo_pattern_destroy(g);
  set(cr, rgb(0x3A3350));
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);
}

void stalk(cairo_t* cr, double x0, double y0, double x1, double y1, double w = 2.4) {
  cairo_new_path(cr);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  set(cr, rgb(0x4E9A4E));
  cairo_set_line_width(cr, w);
  cairo_stroke(cr);
}

void potatoes(cairo_t* cr) {
  blob(cr, 12, 19, 8, 6, 0.3, rgb(0xD2A56C));
  blob(cr, 20, 13, 7, 5.5, -0.4, rgb(0xDDB27A));
  for (auto [x, y] : {std::pair{10.0, 18.0}, std::pair{22.0, 12.0}, std::pair{14.0, 21.0}}) {
    cairo_new_path(cr);
    cairo_arc(cr, x, y, 0.9, 0, 2 * kPi);
    set(cr, rgb(0x8C6A44));
    cairo_fill(cr);
  }
}

void tomatoes(cairo_t* cr) {
  blob(cr, 16, 18, 10, 9, 0, rgb(0xF0564A));
  // 1.26 is about a fifth of a full turn, so the five sepals spread evenly, flattened to half
  // height.
  for (int i = 0; i < 5; ++i)
    stalk(cr, 16, 10, 16 + std::cos(i * 1.26) * 5, 10 + std::sin(i * 1.26) * 2.5, 2);
  stalk(cr, 16, 10, 17, 5);
}

void eggplants(cairo_t* cr) {
  blob(cr, 15, 18, 12, 6.5, 0.8, rgb(0x8B5CC8));
  stalk(cr, 22, 9, 25, 5, 3);
  // Drawn after the stalk so that the cap covers its lower end.
  blob(cr, 22, 10, 3.5, 2.5, 0.8, rgb(0x5FA86A));
}

void chili(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, 21, 8);
  cairo_curve_to(cr, 26, 16, 18, 26, 7, 27);
  cairo_curve_to(cr, 14, 22, 18, 15, 17, 9);
  cairo_close_path(cr);
  set(cr, rgb(0xE83A3A));
  cairo_fill_preserve(cr);
  set(cr, rgb(0x3A3350));
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);
  stalk(cr, 19, 9, 22, 4, 2.4);
}

void pumpkin(cairo_t* cr) {
  blob(cr, 10, 19, 6, 8, 0, rgb(0xF28C2E));
  blob(cr, 22, 19, 6, 8, 0, rgb(0xF28C2E));
  // The middle lobe goes last: it spans x 9.5 to 22.5 and overlaps both side lobes, which meet at
  // x 16.
  blob(cr, 16, 19, 6.5, 8.5, 0, rgb(0xF8A040));
  stalk(cr, 16, 11, 18, 6, 3);
}

void strawberry(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, 16, 28);
  cairo_curve_to(cr, 6, 22, 4, 11, 10, 9);
  cairo_curve_to(cr, 13, 8, 19, 8, 22, 9);
  cairo_curve_to(cr, 28, 11, 26, 22, 16, 28);
  cairo_close_path(cr);
  set(cr, rgb(0xEF3F5A));
  cairo_fill_preserve(cr);
  set(cr, rgb(0x3A3350));
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);
  for (auto [x, y] : {std::pair{11.0, 14.0}, std::pair{16.0, 13.0}, std::pair{21.0, 14.0},
                      std::pair{13.0, 19.0}, std::pair{19.0, 19.0}, std::pair{16.0, 24.0}}) {
    cairo_new_path(cr);
    cairo_arc(cr, x, y, 0.8, 0, 2 * kPi);
    set(cr, rgb(0xFFE9A0));
    cairo_fill(cr);
  }
  // Negative angles point upwards here, so the leaves fan out above the fruit; -1.6 is almost
  // straight up.
  for (double a : {-2.6, -1.6, -0.5}) stalk(cr, 16, 9, 16 + std::cos(a) * 6, 9 + std::sin(a) * 3.5, 2.4);
}

}  // namespace

Frames draw_crops(double res, bool grey) {
  // The order of this table is the order of the frames, so moving an entry changes which index
  // shows which crop.
  const std::function<void(cairo_t*)> pictures[] = {potatoes, tomatoes, eggplants,
                                                    chili,    pumpkin,  strawberry};
  Frames f;
  for (const auto& p : pictures) {
    Raster r(32, 32, res);
    cairo_set_line_join(r.cr(), CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(r.cr(), CAIRO_LINE_CAP_ROUND);
    p(r.cr());
    runtime::Image img = r.take();
    f.push_back(grey ? greyed(img, 1) : std::move(img));
  }
  return f;
}

}  // namespace presentation::art
