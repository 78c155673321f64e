// The locked land: the picture greyed, with a padlock standing over it.
#include <cmath>

#include "presentation/art/ground_art.h"
#include "presentation/art/ground_layout.h"
#include "presentation/art/image_ops.h"
#include "presentation/locked_plate.h"

namespace presentation::art {

namespace {

constexpr double kPi = 3.14159265358979323846;

void padlock(cairo_t* cr, double cx, double top) {
  const double w = 64, body_top = top + 40, body_h = 52;
  // Shackle.
  cairo_new_path(cr);
  cairo_arc(cr, cx, body_top, 20, kPi, 2 * kPi);
  cairo_set_line_width(cr, 11);
  cairo_set_source_rgb(cr, 0.55, 0.58, 0.64);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 5);
  cairo_set_source_rgb(cr, 0.78, 0.8, 0.85);
  cairo_stroke(cr);
  // Body with a soft shadow, a rim light and the keyhole.
  cairo_new_path(cr);
  cairo_rectangle(cr, cx - w / 2 + 4, body_top + 5, w, body_h);
  cairo_set_source_rgba(cr, 0.1, 0.12, 0.2, 0.25);
  cairo_fill(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(cx - w / 2, body_top, cx + w / 2, body_top + body_h);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.98, 0.86, 0.5);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.84, 0.62, 0.28);
  cairo_new_path(cr);
  cairo_rectangle(cr, cx - w / 2, body_top, w, body_h);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  cairo_set_line_width(cr, 1.5);
  cairo_set_source_rgb(cr, 0.55, 0.38, 0.16);
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_arc(cr, cx, body_top + 20, 6, 0, 2 * kPi);
  cairo_move_to(cr, cx - 3, body_top + 22);
  cairo_line_to(cr, cx - 4.5, body_top + 38);
  cairo_line_to(cr, cx + 4.5, body_top + 38);
  cairo_line_to(cr, cx + 3, body_top + 22);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, 0.3, 0.22, 0.14);
  cairo_fill(cr);
}

}  // namespace

runtime::Image locked_land(const runtime::Image& land, const runtime::Image& roads, double resolution) {
  const SheetGeometry& s = kMapSheet;
  const SheetGeometry& d = kRoadSheet;
  // The detail at half its size, where the map view puts it; the whole greyed; the padlock on top.
  runtime::Image out = land;
  cairo_surface_t* surface =
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(out.argb.data()),
                                          CAIRO_FORMAT_ARGB32, out.width, out.height, out.width * 4);
  cairo_t* cr = cairo_create(surface);
  const double x = s.origin_x, y = s.origin_y + (d.world_dy - s.world_dy) / s.scale;
  paint_image_at(cr, roads, (x - d.origin_x / s.scale) * resolution, (y - d.origin_y / s.scale) * resolution,
                 1 / s.scale);
  cairo_surface_flush(surface);
  grey_in_place(out, kLockedBrightness);
  cairo_surface_mark_dirty(surface);
  cairo_scale(cr, resolution, resolution);
  // Stands over the land's middle, above the permit price written under it.
  padlock(cr, s.origin_x, s.origin_y - 205);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  cairo_surface_destroy(surface);
  return out;
}

}  // namespace presentation::art
