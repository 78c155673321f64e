// Projection, lighting, paths, face planes, facets, blocks and roofs of the isometric kit.
#include "presentation/art/kit.h"

#include <algorithm>
#include <cmath>

namespace presentation::art {

namespace {

// Toward the light, in (u, v, h): mostly from above, from the left of the picture.
constexpr double kLu = -0.35, kLv = 0.45, kLh = 0.82;

// Returns the cosine of the angle between a normal and the light. Dividing by both lengths lets
// callers pass normals of any length.
double light_dot(double nu, double nv, double nh) {
  double n = std::sqrt(nu * nu + nv * nv + nh * nh);
  double l = std::sqrt(kLu * kLu + kLv * kLv + kLh * kLh);
  // A degenerate polygon has a zero normal; this avoids dividing by zero.
  if (n == 0) return 0;
  return (nu * kLu + nv * kLv + nh * kLh) / (n * l);
}

}  // namespace

Kit::Kit(cairo_t* context, double x, double y, double scale) : cr(context), cx(x), cy(y), k(scale) {
  // The matrix is captured once, and the drawing methods return to it. A transform the caller
  // applies to the context later is discarded at the next path or fill, so set it up before
  // building the kit.
  cairo_get_matrix(cr, &base_);
}

P Kit::at(double u, double v, double h) const {
  // With k = 1, moving 155 along u shifts the point 155 right and 75 down; along v it goes 155
  // left and 75 down. Height moves it straight up.
  return {cx + (u - v) * k, cy + ((u + v) * kIsoY - h) * k};
}

Rgb Kit::tone(Rgb base, double nu, double nv, double nh) {
  static const double top = light_dot(0, 0, 1), left = light_dot(0, 1, 0), right = light_dot(1, 0, 0);
  double d = light_dot(nu, nv, nh);
  // The left face is the neutral point and keeps the base colour. A top face is lit by 0.42 and a
  // right face shaded by 0.3, with other normals scaled between or beyond these. The cap limits
  // shading to 0.48.
  if (d >= left) return lit(base, 0.42 * std::min((d - left) / (top - left), 1.5));
  return shade(base, 0.3 * std::min((left - d) / (left - right), 1.6));
}

void Kit::poly(std::initializer_list<P> pts) const {
  // The points are already projected, so any face plane must be dropped first. Nothing clears an
  // existing path here: the polygon is added to it, which is why fill and stroke end with an empty
  // one.
  plain();
  bool first = true;
  for (const P& p : pts) {
    if (first)
      move(p);
    else
      line(p);
    first = false;
  }
  cairo_close_path(cr);
}

void Kit::poly(const std::vector<P>& pts) const {
  plain();
  for (std::size_t i = 0; i < pts.size(); ++i) {
    if (i == 0)
      move(pts[i]);
    else
      line(pts[i]);
  }
  cairo_close_path(cr);
}

void Kit::fill_keep(Rgb c, double a) const {
  // Cairo transforms points as they are added, so leaving a face plane now does not move a shape
  // drawn on it.
  plain();
  cairo_set_source_rgba(cr, c.r, c.g, c.b, a);
  cairo_fill_preserve(cr);
}

void Kit::fill(Rgb c, double a) const {
  fill_keep(c, a);
  cairo_new_path(cr);
}

void Kit::stroke_keep(Rgb c, double width, double a) const {
  // The pen follows the current matrix. Without this reset, outlines of shapes drawn on a face
  // plane would be skewed and scaled with the plane.
  plain();
  cairo_set_source_rgba(cr, c.r, c.g, c.b, a);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke_preserve(cr);
}

void Kit::stroke(Rgb c, double width, double a) const {
  stroke_keep(c, width, a);
  cairo_new_path(cr);
}

void Kit::edged(Rgb c, Rgb edge, double width, double a) const {
  fill_keep(c, a);
  stroke(edge, width, 0.55 * a);
}

void Kit::plain() const {
  cairo_set_matrix(cr, &base_);
}

void Kit::on_left(double v) const {
  cairo_matrix_t m;
  // This is the same mapping as at() with v fixed: a step in x moves along u, and a step in y
  // moves up the picture.
  cairo_matrix_init(&m, k, k * kIsoY, 0, -k, cx - k * v, cy + k * kIsoY * v);
  cairo_set_matrix(cr, &base_);
  cairo_transform(cr, &m);
}

void Kit::on_right(double u) const {
  cairo_matrix_t m;
  // Here x is -v, so that it grows to the right on screen. A span v0..v1 therefore runs from -v1
  // to -v0.
  cairo_matrix_init(&m, k, -k * kIsoY, 0, -k, cx + k * u, cy + k * kIsoY * u);
  cairo_set_matrix(cr, &base_);
  cairo_transform(cr, &m);
}

void Kit::on_top(double h) const {
  cairo_matrix_t m;
  cairo_matrix_init(&m, k, k * kIsoY, -k, k * kIsoY, cx, cy - k * h);
  cairo_set_matrix(cr, &base_);
  cairo_transform(cr, &m);
}

namespace {

// Newell's normal of a polygon, by the right-hand rule.
V3 normal_of(std::initializer_list<V3> pts) {
  V3 n;
  // Starting from the last point includes the closing edge, so the list must not be empty. A
  // repeated point adds nothing to the sum.
  const V3* prev = pts.end() - 1;
  for (const V3& p : pts) {
    n.u += (prev->v - p.v) * (prev->h + p.h);
    n.v += (prev->h - p.h) * (prev->u + p.u);
    n.h += (prev->u - p.u) * (prev->v + p.v);
    prev = &p;
  }
  return n;
}

// Toward the viewer, who looks from +u, +v and above.
double facing(const V3& n) {
  // Points along (1, 1, 0.968) project onto the same spot, since 2 * 75 / 155 is 0.968; that makes
  // it the line of sight.
  return n.u + n.v + n.h * 0.968;
}

}  // namespace

void Kit::outer_facet(std::initializer_list<V3> pts, Rgb base, double edge_alpha) const {
  if (facing(normal_of(pts)) > 0) facet(pts, base, edge_alpha);
}

void Kit::facet(std::initializer_list<V3> pts, Rgb base, double edge_alpha) const {
  V3 n = normal_of(pts);
  // Flipping a normal that points away lets callers list the points in either direction.
  if (facing(n) < 0) n = {-n.u, -n.v, -n.h};
  const double nu = n.u, nv = n.v, nh = n.h;
  Rgb c = tone(base, nu, nv, nh);
  bool first = true;
  for (const V3& p : pts) {
    P s = at(p.u, p.v, p.h);
    if (first)
      move(s);
    else
      line(s);
    first = false;
  }
  cairo_close_path(cr);
  fill_keep(c);
  if (edge_alpha > 0)
    stroke(shade(c, 0.45), 0.7, edge_alpha);
  else
    cairo_new_path(cr);
}

void Kit::box(const Box& b, const Mat& m, bool edges) const {
  const double ea = edges ? 0.55 : 0;
  // Colours come ready from the material, not from tone(). Without edges the path still has to be
  // cleared, or the next face would be added to it.
  auto face = [&](std::initializer_list<P> pts, Rgb c) {
    poly(pts);
    fill_keep(c);
    if (ea > 0)
      stroke(m.edge, 0.7, ea);
    else
      cairo_new_path(cr);
  };
  face({at(b.u0, b.v1, b.h0), at(b.u1, b.v1, b.h0), at(b.u1, b.v1, b.h1), at(b.u0, b.v1, b.h1)}, m.left);
  face({at(b.u1, b.v1, b.h0), at(b.u1, b.v0, b.h0), at(b.u1, b.v0, b.h1), at(b.u1, b.v1, b.h1)}, m.right);
  face({at(b.u0, b.v0, b.h1), at(b.u1, b.v0, b.h1), at(b.u1, b.v1, b.h1), at(b.u0, b.v1, b.h1)}, m.top);
}

void Kit::sides(const Box& b, const Mat& m) const {
  poly({at(b.u0, b.v1, b.h0), at(b.u1, b.v1, b.h0), at(b.u1, b.v1, b.h1), at(b.u0, b.v1, b.h1)});
  fill(m.left);
  poly({at(b.u1, b.v1, b.h0), at(b.u1, b.v0, b.h0), at(b.u1, b.v0, b.h1), at(b.u1, b.v1, b.h1)});
  fill(m.right);
}

void Kit::gable_u(double u0, double u1, double v0, double v1, double eave, double ridge, const Mat& roof,
                  const Mat& wall, double o, double thick) const {
  const double vm = (v0 + v1) / 2;
  const Rgb r = roof.left;
  // The slopes and the gable wall go from back to front: far slope, wall at u1, near slope. The
  // wall ignores the overhang, so the near slope can cover its edge.
  facet({{u0 - o, v0 - o, eave}, {u1 + o, v0 - o, eave}, {u1 + o, vm, ridge}, {u0 - o, vm, ridge}}, r);
  poly({at(u1, v1, eave), at(u1, v0, eave), at(u1, vm, ridge)});
  fill_keep(wall.right);
  stroke(wall.edge, 0.7, 0.5);
  facet({{u0 - o, v1 + o, eave}, {u1 + o, v1 + o, eave}, {u1 + o, vm, ridge}, {u0 - o, vm, ridge}}, r);
  if (thick > 0) {
    poly({at(u0 - o, v1 + o, eave), at(u1 + o, v1 + o, eave), at(u1 + o, v1 + o, eave - thick),
          at(u0 - o, v1 + o, eave - thick)});
    fill(shade(r, 0.35));
    // This outline follows the roof's end up to the ridge and back down, thick units lower,
    // forming a bent strip.
    poly({at(u1 + o, v1 + o, eave), at(u1 + o, vm, ridge), at(u1 + o, v0 - o, eave),
          at(u1 + o, v0 - o, eave - thick), at(u1 + o, vm, ridge - thick), at(u1 + o, v1 + o, eave - thick)});
    fill(shade(r, 0.6));
  }
}

void Kit::gable_v(double u0, double u1, double v0, double v1, double eave, double ridge, const Mat& roof,
                  const Mat& wall, double o, double thick) const {
  const double um = (u0 + u1) / 2;
  const Rgb r = roof.left;
  facet({{u0 - o, v0 - o, eave}, {u0 - o, v1 + o, eave}, {um, v1 + o, ridge}, {um, v0 - o, ridge}}, r);
  // With the ridge along v, the visible gable is on the left face, hence wall.left here.
  poly({at(u0, v1, eave), at(u1, v1, eave), at(um, v1, ridge)});
  fill_keep(wall.left);
  stroke(wall.edge, 0.7, 0.5);
  facet({{u1 + o, v0 - o, eave}, {u1 + o, v1 + o, eave}, {um, v1 + o, ridge}, {um, v0 - o, ridge}}, r);
  if (thick > 0) {
    poly({at(u1 + o, v1 + o, eave), at(u1 + o, v0 - o, eave), at(u1 + o, v0 - o, eave - thick),
          at(u1 + o, v1 + o, eave - thick)});
    fill(shade(r, 0.55));
    poly({at(u0 - o, v1 + o, eave), at(um, v1 + o, ridge), at(u1 + o, v1 + o, eave),
          at(u1 + o, v1 + o, eave - thick), at(um, v1 + o, ridge - thick), at(u0 - o, v1 + o, eave - thick)});
    fill(shade(r, 0.3));
  }
}

void Kit::hip(double u0, double u1, double v0, double v1, double eave, double top, double ridge_len, Rgb roof,
              double o) const {
  const double um = (u0 + u1) / 2, vm = (v0 + v1) / 2;
  // The ridge is centred: for u from -20 to 20 and a length of 10 it runs from -5 to 5. At length
  // 0 its ends coincide and the two four-point slopes become triangles.
  const double r0 = um - ridge_len / 2, r1 = um + ridge_len / 2;
  const double a0 = u0 - o, a1 = u1 + o, b0 = v0 - o, b1 = v1 + o;
  // The two far slopes are drawn before the two near ones, which cover them where they overlap.
  facet({{a0, b0, eave}, {a1, b0, eave}, {r1, vm, top}, {r0, vm, top}}, roof);
  facet({{a0, b0, eave}, {a0, b1, eave}, {r0, vm, top}}, roof);
  facet({{a1, b0, eave}, {a1, b1, eave}, {r1, vm, top}}, roof);
  facet({{a0, b1, eave}, {a1, b1, eave}, {r1, vm, top}, {r0, vm, top}}, roof);
}

}  // namespace presentation::art
