// The sprite font of numbers, "$0123456789": rounded strokes, white inside a dark outline so the text
// colour tints the core.
#include <cmath>
#include <string_view>

#include "presentation/art/icon_art.h"
#include "presentation/art/raster.h"

namespace presentation::art {

namespace {

// Builds each character as a bare centre line and gives it body by stroking. glyph has skeleton
// lay down the path, then strokes that one path twice: wide and dark first, narrower and white
// over it. skeleton neither clears the path nor strokes it, so it needs a context with an empty
// path. draw_digits runs through the characters in string order, which fixes the frame indices.
void ellipse(cairo_t* cr, double x, double y, double rx, double ry) {
  ellipse_path(cr, x, y, rx, ry);
}

// The skeleton of each glyph in a 40 by 56 box.
void skeleton(cairo_t* cr, char c) {
  // A character without a case adds nothing to the path, so its glyph gets no strokes.
  switch (c) {
    case '$':
      cairo_move_to(cr, 29, 16);
      cairo_curve_to(cr, 24, 8, 11, 10, 11, 19);
      cairo_curve_to(cr, 11, 28, 29, 27, 29, 37);
      cairo_curve_to(cr, 29, 47, 14, 48, 10, 41);
      // A second subpath for the bar. With the round cap of the wide stroke, 4.75 units, it
      // reaches from y 1.25 to 54.75 and just fits the 56 high box.
      cairo_move_to(cr, 20, 6);
      cairo_line_to(cr, 20, 50);
      break;
    case '0':
      ellipse(cr, 20, 28, 10.5, 18);
      break;
    case '1':
      cairo_move_to(cr, 13, 15);
      cairo_line_to(cr, 22, 9);
      cairo_line_to(cr, 22, 47);
      break;
    case '2':
      cairo_move_to(cr, 10, 17);
      cairo_curve_to(cr, 10, 6, 31, 6, 30, 18);
      cairo_curve_to(cr, 29, 27, 12, 36, 10, 47);
      cairo_line_to(cr, 31, 47);
      break;
    case '3':
      cairo_move_to(cr, 10, 13);
      cairo_curve_to(cr, 14, 6, 30, 6, 29, 17);
      cairo_curve_to(cr, 28, 25, 20, 27, 17, 27);
      cairo_curve_to(cr, 26, 27, 31, 32, 30, 38);
      cairo_curve_to(cr, 29, 48, 13, 49, 10, 43);
      break;
    case '4':
      cairo_move_to(cr, 25, 47);
      cairo_line_to(cr, 25, 9);
      // One unbroken line: up the stem, down the diagonal, then right across the stem to x 32.
      cairo_line_to(cr, 9, 35);
      cairo_line_to(cr, 32, 35);
      break;
    case '5':
      cairo_move_to(cr, 30, 9);
      cairo_line_to(cr, 12, 9);
      cairo_line_to(cr, 11, 26);
      cairo_curve_to(cr, 18, 22, 31, 23, 30, 35);
      cairo_curve_to(cr, 29, 47, 14, 49, 10, 42);
      break;
    case '6':
      cairo_move_to(cr, 28, 11);
      cairo_curve_to(cr, 18, 5, 9, 14, 10, 33);
      ellipse(cr, 20, 36, 10, 11);
      break;
    case '7':
      cairo_move_to(cr, 9, 9);
      cairo_line_to(cr, 31, 9);
      cairo_line_to(cr, 17, 47);
      break;
    case '8':
      ellipse(cr, 20, 18, 9, 9);
      // The upper ring ends at y 27, where the lower one begins, so their centre lines touch.
      ellipse(cr, 20, 37, 10.5, 10);
      break;
    case '9':
      ellipse(cr, 20, 20, 10, 11);
      cairo_move_to(cr, 30, 22);
      cairo_curve_to(cr, 31, 40, 24, 48, 12, 45);
      break;
  }
}

runtime::Image glyph(char c, double res) {
  Raster r(40, 56, res);
  cairo_t* cr = r.cr();
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  skeleton(cr, c);
  cairo_set_source_rgba(cr, 0.12, 0.13, 0.2, 0.85);
  cairo_set_line_width(cr, 9.5);
  // Keeps the path for the white stroke, which leaves (9.5 - 6) / 2 = 1.75 units of dark outline
  // on each side.
  cairo_stroke_preserve(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  return r.take();
}

}  // namespace

Frames draw_digits(double res) {
  Frames f;
  // '$' is frame 0, so digit n is frame n + 1.
  for (char c : std::string_view("$0123456789")) f.push_back(glyph(c, res));
  return f;
}

}  // namespace presentation::art
