// The isometric drawing kit: projection of (u, v, height) onto the picture, lit faces and the solids the
// buildings and grounds are made of.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "presentation/art/colour.h"

namespace presentation::art {

// Screen y per unit of u or v: the grid's cells are 155 apart across and 75 down.
constexpr double kIsoY = 75.0 / 155.0;

struct P {
  double x = 0, y = 0;
};

struct V3 {
  double u = 0, v = 0, h = 0;
};

// An axis-aligned block: u runs down to the right, v down to the left, h up.
struct Box {
  double u0, u1, v0, v1, h0, h1;
};

// Deterministic noise for scattered details (same picture on every run).
class Rng {
 public:
  explicit Rng(std::uint32_t seed) : s_(seed * 2654435761u + 1) {}
  double next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return (s_ & 0xFFFFFF) / 16777216.0;
  }
  double range(double a, double b) { return a + (b - a) * next(); }

 private:
  std::uint32_t s_;
};

class Kit {
 public:
  // (cx, cy): where the point (0, 0, 0) lands, in the context's user units; k: units per u, v or h.
  Kit(cairo_t* cr, double cx, double cy, double k = 1);

  cairo_t* cr;
  double cx, cy, k;

  P at(double u, double v, double h) const;

  // The colour of a surface with the normal (nu, nv, nh) under the game's light (upper left).
  static Rgb tone(Rgb base, double nu, double nv, double nh);

  // Paths through projected points (these switch back to the picture's own units first).
  void move(P p) const {
    plain();
    cairo_move_to(cr, p.x, p.y);
  }
  void line(P p) const { cairo_line_to(cr, p.x, p.y); }
  void poly(std::initializer_list<P> pts) const;
  void poly(const std::vector<P>& pts) const;
  void fill(Rgb c, double a = 1) const;
  void fill_keep(Rgb c, double a = 1) const;
  void stroke(Rgb c, double width, double a = 1) const;
  void stroke_keep(Rgb c, double width, double a = 1) const;
  void edged(Rgb c, Rgb edge, double width = 0.8, double a = 1) const;  // fill, then outline

  // Plane drawing: the user space becomes a face plane, so 2-D shapes (arches, discs, stripes) land on it.
  // Left face at v: (x, y) = (u, h). Right face at u: (x, y) = (-v, h). Ground plane at h: (x, y) = (u, v).
  void on_left(double v) const;
  void on_right(double u) const;
  void on_top(double h) const;
  void plain() const;  // back to the picture's own units

  // A flat polygon in space, toned by its normal (turned toward the viewer); drawn in the order given.
  void facet(std::initializer_list<V3> pts, Rgb base, double edge_alpha = 0.45) const;
  // The same for the outside of a solid: listed counter-clockwise seen from outside, and skipped when it
  // faces away from the viewer.
  void outer_facet(std::initializer_list<V3> pts, Rgb base, double edge_alpha = 0.45) const;

  // Solids.
  void box(const Box& b, const Mat& m, bool edges = true) const;
  void sides(const Box& b, const Mat& m) const;  // the two front faces only (bands, trims)
  // A gable roof over the block's top: ridge along u (gable ends at the u faces) or along v.
  void gable_u(double u0, double u1, double v0, double v1, double eave, double ridge, const Mat& roof,
               const Mat& wall, double overhang = 3, double thick = 2) const;
  void gable_v(double u0, double u1, double v0, double v1, double eave, double ridge, const Mat& roof,
               const Mat& wall, double overhang = 3, double thick = 2) const;
  // Four slopes rising to a ridge (ridge length along u) or to a point when ridge_len is 0.
  void hip(double u0, double u1, double v0, double v1, double eave, double top, double ridge_len, Rgb roof,
           double overhang = 3) const;
  void cylinder(double cu, double cv, double r, double h0, double h1, Rgb base, bool cap = true) const;
  void cone(double cu, double cv, double r, double h0, double h1, Rgb base) const;
  // A half ellipsoid of radius r rising by height above h0.
  void dome(double cu, double cv, double r, double h0, double height, Rgb base) const;
  // A solid of revolution through the (height, radius) pairs, bottom to top, toned like a cylinder.
  void lathe(double cu, double cv, const std::vector<P>& profile, Rgb base) const;
  // The front half of a horizontal circle: bands on tanks and towers.
  void ring(double cu, double cv, double r, double h, Rgb c, double width, double a = 1) const;
  void ball(double cu, double cv, double h, double r, Rgb base) const;  // a sphere (foliage, lamps)
  void disc(double cu, double cv, double r, double h, Rgb c, double a = 1) const;  // flat, on a plane
  void post(double u, double v, double h0, double h1, double w, Rgb c) const;      // a thin upright
  // A soft contact shadow under a footprint, thrown toward the lower right.
  void shadow(double u0, double u1, double v0, double v1, double strength = 1) const;
  void shadow_disc(double cu, double cv, double r, double strength = 1) const;

  // Windows and doors: on the left face at v over u0..u1, on the right face at u over v0..v1.
  void window_left(double v, double u0, double u1, double h0, double h1, Rgb glass, Rgb frame) const;
  void window_right(double u, double v0, double v1, double h0, double h1, Rgb glass, Rgb frame) const;
  void arch_left(double v, double u0, double u1, double h0, double h1, Rgb c) const;
  void arch_right(double u, double v0, double v1, double h0, double h1, Rgb c) const;

 private:
  cairo_matrix_t base_;
};

}  // namespace presentation::art
