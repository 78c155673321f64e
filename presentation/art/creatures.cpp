// The bird: a gull flying to the right, one flap over the sprite's frames.
#include <cmath>

#include "presentation/art/colour.h"
#include "presentation/art/icon_art.h"
#include "presentation/art/raster.h"

namespace presentation::art {

namespace {

// Draws one wingbeat as a loop of frames. Each frame is a fresh 48 by 32 raster worked out from a
// single phase angle, whose sine sets both the wing lift and a slight bob of the whole bird. Parts
// are painted back to front: far wing, body and tail, head, beak, eye, near wing.
constexpr double kPi = 3.14159265358979323846;

void set(cairo_t* cr, Rgb c, double a = 1) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, a);
}

void wing(cairo_t* cr, double lift, double spread, Rgb c) {
  // From the shoulder out to a tip that rises and falls with the beat.
  const double sx = 25, sy = 15;
  // y grows downwards, so a positive lift raises the tip: with spread 1 it goes from (19, 0) at
  // lift 1 to (19, 30) at lift -1.
  const double tx = sx - 6 * spread, ty = sy - 15 * lift;
  cairo_new_path(cr);
  cairo_move_to(cr, sx + 3, sy);
  cairo_curve_to(cr, sx + 1, sy - 8 * lift, tx + 6, ty + 2, tx, ty);
  cairo_curve_to(cr, tx + 2, ty + 5 * lift + 1, sx - 4, sy - 2 * lift + 1, sx - 4, sy + 1);
  cairo_close_path(cr);
  set(cr, c);
  cairo_fill_preserve(cr);
  set(cr, rgb(0x4A4F66), 0.8);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  // The dark tip.
  cairo_new_path(cr);
  cairo_arc(cr, tx + 1.5, ty + 0.8, 2.2, 0, 2 * kPi);
  set(cr, rgb(0x4A4F66));
  cairo_fill(cr);
}

runtime::Image bird(double phase, double res) {
  Raster r(48, 32, res);
  cairo_t* cr = r.cr();
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  const double lift = std::sin(phase), bob = -std::sin(phase) * 1.2;
  // Must come before any drawing, so that wings and body shift together.
  cairo_translate(cr, 0, bob);
  wing(cr, lift * 0.85, 0.8, rgb(0xC9CFDA));
  // Body, tail and head.
  cairo_new_path(cr);
  // The scale shapes only the path; restoring before the stroke keeps the outline evenly thick.
  cairo_save(cr);
  cairo_translate(cr, 24, 17);
  cairo_scale(cr, 10, 4);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  cairo_move_to(cr, 16, 16);
  cairo_line_to(cr, 8, 14);
  cairo_line_to(cr, 9, 19);
  cairo_close_path(cr);
  set(cr, rgb(0xF7F8FB));
  cairo_fill_preserve(cr);
  set(cr, rgb(0x4A4F66), 0.8);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_arc(cr, 33, 14.5, 3.6, 0, 2 * kPi);
  set(cr, rgb(0xFFFFFF));
  cairo_fill_preserve(cr);
  set(cr, rgb(0x4A4F66), 0.8);
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, 36, 13.5);
  cairo_line_to(cr, 41, 15);
  cairo_line_to(cr, 36, 16.2);
  cairo_close_path(cr);
  set(cr, rgb(0xF6B33A));
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_arc(cr, 34.2, 13.8, 0.8, 0, 2 * kPi);
  set(cr, rgb(0x2E3352));
  cairo_fill(cr);
  wing(cr, lift, 1, rgb(0xF2F4F8));
  return r.take();
}

}  // namespace

Frames draw_bird(double res) {
  Frames f;
  // The last frame stops one step short of a full turn, which would repeat frame 0 and make the
  // loop stutter.
  for (int i = 0; i < kBirdFrames; ++i) f.push_back(bird(2 * kPi * i / kBirdFrames, res));
  return f;
}

}  // namespace presentation::art
