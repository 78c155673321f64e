// The shared building details.
#include "presentation/art/building_parts.h"

#include <algorithm>
#include <cmath>

#include "presentation/palette.h"

namespace presentation::art {

namespace {
constexpr double kPi = 3.14159265358979323846;
}

// Only the horizontal reach follows `length`. The edge at the pole is always 7.5 high and hangs
// down from the given point, and the tip lies 3.5 below it.
void pennant(const Kit& k, double u, double v, double h, double length, Rgb c) {
  P t = k.at(u, v, h);
  cairo_t* cr = k.cr;
  k.plain();
  cairo_new_path(cr);
  cairo_move_to(cr, t.x, t.y);
  cairo_curve_to(cr, t.x + length * 0.4, t.y - 1.5, t.x + length * 0.6, t.y + 3, t.x + length, t.y + 3.5);
  cairo_curve_to(cr, t.x + length * 0.6, t.y + 5, t.x + length * 0.4, t.y + 8, t.x, t.y + 7.5);
  cairo_close_path(cr);
  k.edged(c, shade(c, 0.5), 0.7);
}

void striped_pyramid(const Kit& k, double u0, double u1, double v0, double v1, double eave, double apex,
                     Rgb a, Rgb b, int stripes) {
  // The tip stands over the middle of the base, and every stripe of all four faces ends there.
  const V3 top{(u0 + u1) / 2, (v0 + v1) / 2, apex};
  // Back faces first, then the two that face the viewer.
  const V3 edges[4][2] = {{{u0, v0, eave}, {u1, v0, eave}},
                          {{u0, v1, eave}, {u0, v0, eave}},
                          {{u1, v0, eave}, {u1, v1, eave}},
                          {{u1, v1, eave}, {u0, v1, eave}}};
  for (const auto& e : edges) {
    // Each eave is cut into equal parts: a 60-unit eave with 8 stripes gives parts of 7.5. Each
    // edge starts at the corner where another ends, so an even count makes `a` meet `b` at every
    // corner, while an odd one puts two stripes of the same colour side by side.
    for (int i = 0; i < stripes; ++i) {
      double t0 = static_cast<double>(i) / stripes, t1 = static_cast<double>(i + 1) / stripes;
      V3 p0{e[0].u + (e[1].u - e[0].u) * t0, e[0].v + (e[1].v - e[0].v) * t0, eave};
      V3 p1{e[0].u + (e[1].u - e[0].u) * t1, e[0].v + (e[1].v - e[0].v) * t1, eave};
      k.facet({p0, p1, top}, i % 2 ? b : a, 0.25);
    }
  }
}

void valance(const Kit& k, double u0, double u1, double v0, double v1, double eave, Rgb c) {
  const int n = 6;
  cairo_t* cr = k.cr;
  for (int i = 0; i < n; ++i) {
    // `r` is half a scallop's width and `m` its middle: from -30 to 30 the radius is 5 and the
    // middles are -25, -15 and so on to 25, so the scallops touch without overlapping.
    double r = (u1 - u0) / n / 2, m = u0 + r * (2 * i + 1);
    k.on_left(v1);
    cairo_new_path(cr);
    // Heights grow upwards on the wall, so the half turn from pi to 2 pi is the one below the
    // eave.
    cairo_arc(cr, m, eave, r, kPi, 2 * kPi);
    k.fill(i % 2 ? lit(c, 0.5) : c);
  }
  for (int i = 0; i < n; ++i) {
    // On the right face the horizontal coordinate is -v, so the row starts at -v1, the corner
    // shared with the left face.
    double r = (v1 - v0) / n / 2, m = -v1 + r * (2 * i + 1);
    k.on_right(u1);
    cairo_new_path(cr);
    cairo_arc(cr, m, eave, r, kPi, 2 * kPi);
    k.fill(shade(i % 2 ? lit(c, 0.5) : c, 0.3));
  }
}

void log_courses(const Kit& k, double u0, double u1, double v0, double v1, double h0, double h1, double step,
                 Rgb log) {
  cairo_t* cr = k.cr;
  const Rgb groove = shade(log, 0.5), shine = lit(log, 0.35);
  // The half unit keeps a groove off the wall's top edge. From 5 to 40 with a step of 5.2 there
  // are six grooves, at 10.2 up to 36.2. The light line one unit under each is the upper edge of
  // the log below it.
  for (double h = h0 + step; h < h1 - 0.5; h += step) {
    k.on_left(v1);
    cairo_move_to(cr, u0, h);
    cairo_line_to(cr, u1, h);
    k.stroke(groove, 0.8, 0.8);
    k.on_left(v1);
    cairo_move_to(cr, u0, h - 1);
    cairo_line_to(cr, u1, h - 1);
    k.stroke(shine, 0.6, 0.5);
    k.on_right(u1);
    cairo_move_to(cr, -v1, h);
    cairo_line_to(cr, -v0, h);
    k.stroke(shade(groove, 0.3), 0.8, 0.8);
  }
  // Log ends sticking out at the three visible corners.
  const Rgb end = lit(log, 0.3), ring = shade(log, 0.4);
  // Half a step off the grooves, so each end sits in the middle of its log: 7.6, 12.8 and on for
  // the same wall. A radius of 0.46 steps leaves a thin gap between neighbouring ends.
  for (double h = h0 + step / 2; h < h1; h += step) {
    for (P p : {k.at(u1 + 1.5, v1 + 1.5, h), k.at(u0 - 1.5, v1 + 1.5, h), k.at(u1 + 1.5, v0 - 1.5, h)}) {
      k.plain();
      cairo_new_path(cr);
      cairo_arc(cr, p.x, p.y, step * 0.46, 0, 2 * kPi);
      k.fill_keep(end);
      k.stroke(ring, 0.6, 0.8);
    }
  }
}

void log_gable(const Kit& k, double u, double v0, double v1, double eave, double ridge, Rgb log) {
  const double vm = (v0 + v1) / 2;
  cairo_t* cr = k.cr;
  for (double h = eave + 5; h < ridge - 3; h += 5) {
    // Half the gable's width at height `h`, shrinking evenly to nothing at the ridge: for v from
    // -20 to 20, eave 40 and ridge 72, the line at 45 reaches 20 * 27 / 32, about 16.9, to each
    // side.
    double w = (v1 - v0) / 2 * (ridge - h) / (ridge - eave);
    k.on_right(u);
    cairo_move_to(cr, -(vm + w), h);
    cairo_line_to(cr, -(vm - w), h);
    k.stroke(shade(log, 0.65), 0.8, 0.8);
  }
}

void board_lines(const Kit& k, double u0, double u1, double v0, double v1, double h0, double h1, double step,
                 Rgb c) {
  cairo_t* cr = k.cr;
  // The first line is one step in and the last stops short of the far edge, so the corners get no
  // line of their own.
  for (double u = u0 + step; u < u1 - 0.5; u += step) {
    k.on_left(v1);
    cairo_move_to(cr, u, h0);
    cairo_line_to(cr, u, h1);
    k.stroke(shade(c, 0.45), 0.7, 0.7);
  }
  for (double v = v0 + step; v < v1 - 0.5; v += step) {
    k.on_right(u1);
    cairo_move_to(cr, -v, h0);
    cairo_line_to(cr, -v, h1);
    k.stroke(shade(c, 0.7), 0.7, 0.7);
  }
}

void board_gable(const Kit& k, double v, double u0, double u1, double eave, double ridge, Rgb c) {
  const double um = (u0 + u1) / 2;
  cairo_t* cr = k.cr;
  for (double u = u0 + 5; u < u1 - 1; u += 5) {
    // Each line ends where the roof's slope passes over it: for u from -27 to 27, eave 50 and
    // ridge 90, the line at -22 rises to about 57.4.
    double top = eave + (ridge - eave) * (1 - std::fabs(u - um) / ((u1 - u0) / 2));
    k.on_left(v);
    cairo_move_to(cr, u, eave);
    cairo_line_to(cr, u, top);
    k.stroke(shade(c, 0.45), 0.7, 0.7);
  }
}

void shingle_lines(const Kit& k, double u0, double u1, double v_eave, double v_ridge, double eave,
                   double ridge, Rgb roof) {
  // Gives four lines, at 0.2, 0.4, 0.6 and 0.8 of the way up. The bound of 0.95 keeps a rounded
  // sum near 1 from drawing a fifth on the ridge. `v_eave` may be larger than `v_ridge`, as for a
  // slope that faces the viewer.
  for (double t = 0.2; t < 0.95; t += 0.2) {
    double v = v_eave + (v_ridge - v_eave) * t, h = eave + (ridge - eave) * t;
    k.move(k.at(u0, v, h));
    k.line(k.at(u1, v, h));
    k.stroke(shade(roof, 0.35), 0.8, 0.7);
  }
}

void door_left(const Kit& k, double v, double u0, double u1, double h0, double h1, Rgb c) {
  cairo_t* cr = k.cr;
  k.on_left(v);
  cairo_rectangle(cr, u0, h0, u1 - u0, h1 - h0);
  k.fill_keep(c);
  k.stroke(shade(c, 0.6), 0.9);
  k.on_left(v);
  // The knob sits two units in from the `u1` side, at half the door's height.
  cairo_arc(cr, u1 - 2, (h0 + h1) / 2, 0.8, 0, 2 * kPi);
  k.fill(rgb(palette::kBrass));
}

void smoke(const Kit& k, double u, double v, double h, double alpha) {
  P p = k.at(u, v, h);
  cairo_t* cr = k.cr;
  const Rgb puff = rgb(0xEEF0F5);
  double r = 3;
  // The puffs drift right and up while they grow and fade: radii 3, 4.4 and 5.8, with 1, 0.78 and
  // 0.56 of `alpha`.
  for (int i = 0; i < 3; ++i) {
    k.plain();
    cairo_new_path(cr);
    cairo_arc(cr, p.x + i * 3.5, p.y - i * 6, r, 0, 2 * kPi);
    k.fill(puff, alpha * (1 - i * 0.22));
    r += 1.4;
  }
}

void column(const Kit& k, double u, double v, double r, double h0, double h1, Rgb c) {
  const Mat m = mat(c);
  // Drawn from the ground up, so that the capital covers the shaft's top. Base and capital take 2
  // units each, so the column has to be more than 4 high.
  k.box({u - r * 1.4, u + r * 1.4, v - r * 1.4, v + r * 1.4, h0, h0 + 2}, m);
  k.cylinder(u, v, r, h0 + 2, h1 - 2, c, false);
  k.box({u - r * 1.4, u + r * 1.4, v - r * 1.4, v + r * 1.4, h1 - 2, h1}, m);
}

void crenellate(const Kit& k, double u0, double u1, double v0, double v1, double h, double size,
                const Mat& m) {
  auto row = [&](double a0, double a1, auto place) {
    // The spacing is rounded to fit the edge exactly, with two merlons at least: 54 units at size
    // 6 give 4.5, rounded to 5, so a step of 10.8. Each merlon fills the middle half of its step,
    // here 5.4.
    int n = std::max(2, static_cast<int>(std::round((a1 - a0) / (size * 2))));
    double step = (a1 - a0) / n;
    for (int i = 0; i < n; ++i) place(a0 + step * i + step * 0.25, a0 + step * i + step * 0.75);
  };
  // Back rows first so the front merlons overlap them.
  row(u0, u1, [&](double a, double b) { k.box({a, b, v0, v0 + size * 0.7, h, h + size}, m); });
  row(v0, v1, [&](double a, double b) { k.box({u0, u0 + size * 0.7, a, b, h, h + size}, m); });
  row(v0, v1, [&](double a, double b) { k.box({u1 - size * 0.7, u1, a, b, h, h + size}, m); });
  row(u0, u1, [&](double a, double b) { k.box({a, b, v1 - size * 0.7, v1, h, h + size}, m); });
}

void crenellate_round(const Kit& k, double cu, double cv, double r, double h, double size, Rgb c) {
  const Mat m = mat(c);
  const int n = 8;
  // From the back of the ring to the front.
  double order[n] = {-2.356, -1.571, -3.142, -0.785, 2.356, 0, 1.571, 0.785};
  // A larger u + v is nearer the viewer, and the angles are sorted by that sum.
  for (double a : order) {
    // The centre is drawn in by half a merlon's width, so those on the axes end flush with the
    // tower's edge.
    double u = cu + std::cos(a) * (r - size * 0.35), v = cv + std::sin(a) * (r - size * 0.35);
    k.box({u - size * 0.35, u + size * 0.35, v - size * 0.35, v + size * 0.35, h, h + size}, m);
  }
}

void window_row_left(const Kit& k, double v, double u0, double u1, int n, double h0, double h1, Rgb glass,
                     Rgb frame) {
  // A window takes 55% of its share of the wall and stands in its middle: four between -20 and 20
  // have a step of 10, and the first runs from -17.75 to -12.25.
  double step = (u1 - u0) / n, w = step * 0.55;
  for (int i = 0; i < n; ++i) {
    double m = u0 + step * (i + 0.5);
    k.window_left(v, m - w / 2, m + w / 2, h0, h1, glass, frame);
  }
}

void window_row_right(const Kit& k, double u, double v0, double v1, int n, double h0, double h1, Rgb glass,
                      Rgb frame) {
  double step = (v1 - v0) / n, w = step * 0.55;
  // `window_right` takes plain v values, unlike paths drawn after `on_right`, which need -v.
  for (int i = 0; i < n; ++i) {
    double m = v0 + step * (i + 0.5);
    k.window_right(u, m - w / 2, m + w / 2, h0, h1, glass, frame);
  }
}

}  // namespace presentation::art
