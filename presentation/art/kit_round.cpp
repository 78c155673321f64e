// The kit's round solids and small parts: cylinders, cones, domes, turned profiles, balls, discs, posts,
// contact shadows, windows and arches.
#include <algorithm>
#include <cmath>

#include "presentation/art/kit.h"
#include "presentation/palette.h"

namespace presentation::art {

namespace {

// Draws round solids as flat outlines in the picture and shades their sides with gradients, so
// there is no mesh and no hidden side to remove. A ground circle of radius r projects to an
// ellipse reaching r times sqrt(2) to each side and kIsoY times that up and down; its front half
// runs from -pi/4 to 3pi/4. Outlines are laid out in a face plane or around a point from at(), and
// cairo keeps a path in place when the transform changes, so shading can follow in picture units.
constexpr double kPi = 3.14159265358979323846;

void gradient_stop(cairo_pattern_t* p, double at, Rgb c, double a = 1) {
  cairo_pattern_add_color_stop_rgba(p, at, c.r, c.g, c.b, a);
}

// Fills the path (kept) with the shading of a round side seen from the front, across [left, right] in
// x: the normal turns from the left silhouette (3pi/4 around the axis) to the right one, tilted up by
// `slope` (a cone's side; 0 for an upright one).
void fill_round_side(cairo_t* cr, double left, double right, Rgb base, double slope) {
  cairo_pattern_t* g = cairo_pattern_create_linear(left, 0, right, 0);
  for (int i = 0; i <= 6; ++i) {
    double s = i / 6.0;
    // Screen x across a round side goes with the cosine of the angle, hence the acos: s = 0 gives
    // 3pi/4, s = 0.5 gives pi/4 (facing the viewer) and s = 1 gives -pi/4.
    double t = std::acos(2 * s - 1) - kPi / 4;
    gradient_stop(g, s, Kit::tone(base, std::cos(t), std::sin(t), slope));
  }
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
}

}  // namespace

void Kit::cylinder(double cu, double cv, double r, double h0, double h1, Rgb base, bool cap) const {
  on_top(h0);
  cairo_new_path(cr);
  cairo_arc(cr, cu, cv, r, -kPi / 4, 3 * kPi / 4);
  on_top(h1);
  // Runs back along the top rim in the opposite direction, so the joining lines become the two
  // upright silhouette edges instead of crossing.
  cairo_arc_negative(cr, cu, cv, r, 3 * kPi / 4, -kPi / 4);
  cairo_close_path(cr);
  plain();
  P c = at(cu, cv, h0);
  const double w = r * std::sqrt(2.0) * k;
  fill_round_side(cr, c.x - w, c.x + w, base, 0);
  stroke(shade(base, 0.6), 0.7, 0.45);
  if (cap) {
    on_top(h1);
    cairo_new_path(cr);
    cairo_arc(cr, cu, cv, r, 0, 2 * kPi);
    plain();
    fill_keep(lit(base, 0.42));
    stroke(shade(base, 0.5), 0.7, 0.45);
  }
}

void Kit::cone(double cu, double cv, double r, double h0, double h1, Rgb base) const {
  P c = at(cu, cv, h0);
  const double X = r * std::sqrt(2.0) * k, Y = r * std::sqrt(2.0) * kIsoY * k, H = (h1 - h0) * k;
  cairo_new_path(cr);
  if (H > Y * 1.01) {
    // The sides must touch the base ellipse as tangents from the apex. With the ellipse scaled to
    // a unit circle the apex sits H / Y above its centre, so the sine at the touching point is -Y
    // / H: for H = 2Y the arc runs from -30 to 210 degrees around the front. A flatter cone has
    // its apex inside or almost on the ellipse, where no usable tangent exists, so the other
    // branch draws the whole base.
    double t1 = std::asin(-Y / H);
    cairo_move_to(cr, c.x, c.y - H);
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_scale(cr, X, Y);
    cairo_arc(cr, 0, 0, 1, t1, kPi - t1);
    cairo_restore(cr);
    cairo_close_path(cr);
  } else {
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_scale(cr, X, Y);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
  }
  // The normal of a cone's side rises by radius over height, 0.5 for radius 10 and height 20. The
  // floor of 0.01 avoids dividing by zero on a flat cone.
  fill_round_side(cr, c.x - X, c.x + X, base, r / std::max(h1 - h0, 0.01));
  stroke(shade(base, 0.6), 0.7, 0.45);
}

void Kit::dome(double cu, double cv, double r, double h0, double height, Rgb base) const {
  P c = at(cu, cv, h0);
  const double X = r * std::sqrt(2.0) * k, Yb = r * std::sqrt(2.0) * kIsoY * k;
  // The upper silhouette of a half ellipsoid combines the base's depth with the height. For r =
  // 34, height = 16 and k = 1, Yb is about 23.3 and Y about 28.2; height 0 leaves just the flat
  // base ellipse.
  const double Y = std::sqrt(Yb * Yb + height * height * k * k);
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, c.x, c.y);
  cairo_scale(cr, X, Y);
  cairo_arc(cr, 0, 0, 1, kPi, 2 * kPi);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, c.x, c.y);
  cairo_scale(cr, X, Yb);
  cairo_arc(cr, 0, 0, 1, 0, kPi);
  cairo_restore(cr);
  cairo_close_path(cr);
  P hi{c.x - 0.35 * X, c.y - 0.55 * Y};
  cairo_pattern_t* g = cairo_pattern_create_radial(hi.x, hi.y, 0, hi.x, hi.y, 1.45 * std::max(X, Y));
  gradient_stop(g, 0, lit(base, 0.55));
  gradient_stop(g, 0.45, base);
  gradient_stop(g, 1, shade(base, 0.42));
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  stroke(shade(base, 0.6), 0.7, 0.45);
}

void Kit::lathe(double cu, double cv, const std::vector<P>& profile, Rgb base) const {
  // profile[i] = (height, radius). Each level is an ellipse; the outline runs up the right, over the top
  // ellipse and down the left, and closes along the front of the bottom ellipse.
  const P c = at(cu, cv, 0);
  const double sx = std::sqrt(2.0) * k, sy = std::sqrt(2.0) * kIsoY * k;
  double widest = 0;
  cairo_new_path(cr);
  plain();
  for (const P& p : profile) {
    cairo_line_to(cr, c.x + p.y * sx, c.y - p.x * k);
    widest = std::max(widest, p.y);
  }
  // The profile needs at least one level, because its first and last entries are read directly.
  const P& last = profile.back();
  // A solid that ends in a point skips the top ellipse here and the cap below, since cairo rejects
  // a scale of zero.
  if (last.y > 0.01) {
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y - last.x * k);
    cairo_scale(cr, last.y * sx, last.y * sy);
    cairo_arc_negative(cr, 0, 0, 1, 0, kPi);
    cairo_restore(cr);
  }
  for (auto it = profile.rbegin(); it != profile.rend(); ++it)
    cairo_line_to(cr, c.x - it->y * sx, c.y - it->x * k);
  const P& first = profile.front();
  cairo_save(cr);
  cairo_translate(cr, c.x, c.y - first.x * k);
  cairo_scale(cr, first.y * sx, first.y * sy);
  cairo_arc_negative(cr, 0, 0, 1, kPi, 0);
  cairo_restore(cr);
  cairo_close_path(cr);
  // The gradient spans the widest level, so narrower levels show only its middle part and lack the
  // extreme edge tones.
  const double w = widest * sx;
  fill_round_side(cr, c.x - w, c.x + w, base, 0.15);
  stroke(shade(base, 0.6), 0.7, 0.45);
  if (last.y > 0.01) {
    on_top(last.x);
    cairo_new_path(cr);
    cairo_arc(cr, cu, cv, last.y, 0, 2 * kPi);
    plain();
    fill_keep(lit(base, 0.42));
    stroke(shade(base, 0.5), 0.7, 0.45);
  }
}

void Kit::ring(double cu, double cv, double r, double h, Rgb c, double width, double a) const {
  on_top(h);
  cairo_new_path(cr);
  cairo_arc(cr, cu, cv, r, -kPi / 4, 3 * kPi / 4);
  stroke(c, width, a);
}

void Kit::ball(double cu, double cv, double h, double r, Rgb base) const {
  P c = at(cu, cv, h);
  // A sphere looks the same from all sides, so no sqrt(2) applies: with r = 10 and k = 1 a ball is
  // 10 wide to each side, a cylinder about 14.
  const double R = r * k;
  cairo_new_path(cr);
  cairo_arc(cr, c.x, c.y, R, 0, 2 * kPi);
  P hi{c.x - 0.4 * R, c.y - 0.45 * R};
  cairo_pattern_t* g = cairo_pattern_create_radial(hi.x, hi.y, 0, hi.x, hi.y, 1.5 * R);
  gradient_stop(g, 0, lit(base, 0.5));
  gradient_stop(g, 0.5, base);
  gradient_stop(g, 1, shade(base, 0.45));
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

void Kit::disc(double cu, double cv, double r, double h, Rgb c, double a) const {
  on_top(h);
  cairo_new_path(cr);
  cairo_arc(cr, cu, cv, r, 0, 2 * kPi);
  fill(c, a);
}

void Kit::post(double u, double v, double h0, double h1, double w, Rgb c) const {
  P a = at(u, v, h0), b = at(u, v, h1);
  const double hw = w * k / 2;
  poly({{a.x - hw, a.y}, {a.x + hw, a.y}, {b.x + hw, b.y}, {b.x - hw, b.y}});
  fill(c);
  poly({{a.x, a.y}, {a.x + hw, a.y}, {b.x + hw, b.y}, {b.x, b.y}});
  fill(shade(c, 0.3));
}

void Kit::shadow(double u0, double u1, double v0, double v1, double strength) const {
  const Rgb s = rgb(palette::kShadow);
  // Three nested quads, growing mostly toward larger u, overlap to fake a soft edge. At strength 1
  // one layer darkens by 9 percent and all three together by about 25 percent.
  for (int i = 0; i < 3; ++i) {
    double g = 2.0 + 3.0 * i;
    poly({at(u0 + 4 - g * 0.3, v0 - g * 0.5, 0), at(u1 + 7 + g, v0 - g * 0.5, 0),
          at(u1 + 7 + g, v1 + g * 0.6, 0), at(u0 + 4 - g * 0.3, v1 + g * 0.6, 0)});
    fill(s, 0.09 * strength);
  }
}

void Kit::shadow_disc(double cu, double cv, double r, double strength) const {
  const Rgb s = rgb(palette::kShadow);
  for (int i = 0; i < 3; ++i) disc(cu + 4 + i, cv, r + 1.5 + 2.5 * i, 0, s, 0.09 * strength);
}

void Kit::window_left(double v, double u0, double u1, double h0, double h1, Rgb glass, Rgb frame) const {
  on_left(v);
  cairo_new_path(cr);
  cairo_rectangle(cr, u0, h0, u1 - u0, h1 - h0);
  fill_keep(glass);
  stroke(frame, 0.9);
  // The glint is given in face coordinates too, so the plane is selected again after the outline.
  on_left(v);
  cairo_move_to(cr, u0 + (u1 - u0) * 0.25, h1 - 0.5);
  cairo_line_to(cr, u0 + 0.5, h1 - (h1 - h0) * 0.45);
  stroke(lit(glass, 0.7), 0.9, 0.8);
}

void Kit::window_right(double u, double v0, double v1, double h0, double h1, Rgb glass, Rgb frame) const {
  on_right(u);
  cairo_new_path(cr);
  // On the right face x is -v, so the rectangle starts at -v1 and extends to -v0.
  cairo_rectangle(cr, -v1, h0, v1 - v0, h1 - h0);
  fill_keep(shade(glass, 0.25));
  stroke(shade(frame, 0.2), 0.9);
}

void Kit::arch_left(double v, double u0, double u1, double h0, double h1, Rgb c) const {
  // The crown is a half circle as wide as the opening, so h1 - h0 should be at least half the
  // width. An opening 10 wide and 20 high has straight sides up to 15 and its crown at 20.
  const double rr = (u1 - u0) / 2;
  on_left(v);
  cairo_new_path(cr);
  cairo_move_to(cr, u0, h0);
  cairo_line_to(cr, u0, h1 - rr);
  cairo_arc_negative(cr, u0 + rr, h1 - rr, rr, kPi, 0);
  cairo_line_to(cr, u1, h0);
  cairo_close_path(cr);
  fill(c);
}

void Kit::arch_right(double u, double v0, double v1, double h0, double h1, Rgb c) const {
  const double rr = (v1 - v0) / 2;
  on_right(u);
  cairo_new_path(cr);
  cairo_move_to(cr, -v1, h0);
  cairo_line_to(cr, -v1, h1 - rr);
  cairo_arc_negative(cr, -v1 + rr, h1 - rr, rr, kPi, 0);
  cairo_line_to(cr, -v0, h0);
  cairo_close_path(cr);
  fill(c);
}

}  // namespace presentation::art
