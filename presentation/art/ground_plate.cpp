// The `ground` pictures: the slab of earth under the land and the rock beneath it, so every ground is a
// floating island.
#include <algorithm>
#include <cmath>
#include <vector>

#include "presentation/art/ground_art.h"
#include "presentation/art/ground_layout.h"
#include "presentation/art/ground_look.h"
#include "presentation/art/raster.h"
#include "presentation/palette.h"

namespace presentation::art {

namespace {

constexpr double kSlab = 80;    // thickness of the earth under the land
constexpr double kUnder = 330;  // how far the rock hangs below the slab
constexpr int kIsland = 9;
constexpr double kSeaDepth = 40;  // of the slab's 80: the Island's sea over its sandy bed

// Points along the two front edges, from the left corner over the front corner to the right corner.
std::vector<V3> front_rim(const LandRect& r, double h, double step) {
  std::vector<V3> pts;
  for (double u = r.u0; u < r.u1; u += step) pts.push_back({u, r.v1, h});
  for (double v = r.v1; v > r.v0 - 0.1; v -= step) pts.push_back({r.u1, v, h});
  return pts;
}

void underside(const Kit& k, const LandRect& r, const GroundLook& look, int type) {
  Rng rng(17 + type * 31);
  const double cu = (r.u0 + r.u1) / 2 + 60, cv = (r.v0 + r.v1) / 2 + 60;
  const double top = -kSlab + 2;
  // Rings of rock from the slab's front edges down to a point: it bulges first, then tapers.
  const std::vector<V3> rim = front_rim(r, top, 60);
  const double ring_t[3][2] = {{0.76, 0.9}, {0.42, 0.56}, {0.16, 0.26}};
  const double ring_h[3][2] = {{0.16, 0.28}, {0.48, 0.62}, {0.78, 0.88}};
  std::vector<std::vector<V3>> rings{rim};
  for (int j = 0; j < 3; ++j) {
    std::vector<V3> ring;
    for (const V3& p : rim) {
      double t = rng.range(ring_t[j][0], ring_t[j][1]);
      ring.push_back(
          {cu + (p.u - cu) * t, cv + (p.v - cv) * t, top - kUnder * rng.range(ring_h[j][0], ring_h[j][1])});
    }
    rings.push_back(ring);
  }
  const V3 tip{cu + 10, cv + 10, top - kUnder};
  struct Face {
    std::vector<V3> pts;
    double depth;
    Rgb c;
  };
  std::vector<Face> faces;
  const Rgb band = shade(look.earth, 0.2);
  for (std::size_t i = 0; i + 1 < rim.size(); ++i) {
    for (std::size_t j = 0; j < 3; ++j) {
      const V3 &a = rings[j][i], &b = rings[j][i + 1], &c = rings[j + 1][i + 1], &d = rings[j + 1][i];
      Rgb col = j == 0 ? band : (i + j) % 2 ? look.rock : mix(look.rock, look.earth, 0.25);
      faces.push_back({{a, b, c, d}, a.u + a.v + b.u + b.v - static_cast<double>(j), col});
    }
    const V3 &a = rings[3][i], &b = rings[3][i + 1];
    faces.push_back({{a, b, tip}, a.u + a.v + b.u + b.v - 3, i % 2 ? look.rock : shade(look.rock, 0.1)});
  }
  std::sort(faces.begin(), faces.end(), [](const Face& a, const Face& b) { return a.depth < b.depth; });
  // A flat dark pass first (one path of all faces), so folds where a face turns away never leave a hole.
  k.plain();
  cairo_new_path(k.cr);
  for (const Face& f : faces) {
    bool first = true;
    for (const V3& p : f.pts) {
      P s = k.at(p.u, p.v, p.h);
      if (first)
        cairo_move_to(k.cr, s.x, s.y);
      else
        cairo_line_to(k.cr, s.x, s.y);
      first = false;
    }
    cairo_close_path(k.cr);
  }
  cairo_set_fill_rule(k.cr, CAIRO_FILL_RULE_WINDING);
  k.fill(shade(look.rock, 0.5));
  for (const Face& f : faces) {
    if (f.pts.size() == 4)
      k.outer_facet({f.pts[0], f.pts[1], f.pts[2], f.pts[3]}, f.c, 0.25);
    else
      k.outer_facet({f.pts[0], f.pts[1], f.pts[2]}, f.c, 0.25);
  }
}

// The sea seen through a side of the slab, on the current path (in that side's plane: the surface at 0, the
// bed at -depth): bright at the surface, deep blue at the bed; `darker` shades the side that faces away from
// the light.
void sea_fill(const Kit& k, double depth, double darker) {
  const Rgb top = shade(rgb(palette::kSea), darker), bed = shade(rgb(palette::kDeepSea), 0.25 + darker);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, -depth);
  cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, 0.97);
  cairo_pattern_add_color_stop_rgba(g, 1, bed.r, bed.g, bed.b, 0.97);
  cairo_set_source(k.cr, g);
  cairo_fill(k.cr);
  cairo_pattern_destroy(g);
}

// The two front sides of the slab: a band of the land's own cover over layered earth.
void slab_sides(const Kit& k, const LandRect& r, const GroundLook& look, int type) {
  const Mat earth = mat(look.earth);
  k.box({r.u0, r.u1, r.v0, r.v1, -kSlab, 0.5}, earth, false);
  Rng rng(5 + type);
  cairo_t* cr = k.cr;
  // Strata lines and pebbles.
  for (double h : {-30.0, -52.0, -68.0}) {
    k.on_left(r.v1);
    cairo_new_path(cr);
    for (double u = r.u0; u <= r.u1; u += 25) cairo_line_to(cr, u, h + std::sin(u * 0.05 + h) * 3);
    k.stroke(shade(look.earth, 0.35), 1.2, 0.5);
    k.on_right(r.u1);
    cairo_new_path(cr);
    for (double v = r.v1; v >= r.v0; v -= 25) cairo_line_to(cr, -v, h + std::sin(v * 0.05 + h) * 3);
    k.stroke(shade(look.earth, 0.6), 1.2, 0.5);
  }
  for (int side = 0; side < 2; ++side) {
    k.plain();
    cairo_new_path(cr);
    for (int i = 0; i < 13; ++i) {
      double a = rng.range(0, 1), h = rng.range(-kSlab + 8, -18);
      P p = side == 0 ? k.at(r.u0 + (r.u1 - r.u0) * a, r.v1, h) : k.at(r.u1, r.v1 - (r.v1 - r.v0) * a, h);
      cairo_new_sub_path(cr);
      cairo_save(cr);
      cairo_translate(cr, p.x, p.y);
      cairo_scale(cr, rng.range(3, 6), rng.range(2, 3.5));
      cairo_arc(cr, 0, 0, 1, 0, 6.2832);
      cairo_restore(cr);
    }
    k.fill(side == 0 ? lit(look.earth, 0.25) : shade(look.earth, 0.2), 0.7);
  }
  // The cover band with a ragged lower edge. The Island's is the sea itself, seen deep through the sides
  // down to the sandy bed, so that the plate reads as water all round.
  const bool sea = type == kIsland;
  const double band = sea ? kSeaDepth : 12;
  k.on_left(r.v1);
  cairo_new_path(cr);
  cairo_move_to(cr, r.u0, 0.5);
  for (double u = r.u0; u <= r.u1 + 0.1; u += 10)
    cairo_line_to(cr, u, -band - 3 * std::sin(u * 0.37) - 2 * std::sin(u * 0.11));
  cairo_line_to(cr, r.u1, 0.5);
  cairo_close_path(cr);
  if (sea) {
    sea_fill(k, band, 0);
  } else {
    k.fill(look.band);
  }
  k.on_right(r.u1);
  cairo_new_path(cr);
  cairo_move_to(cr, -r.v1, 0.5);
  for (double v = r.v1; v >= r.v0 - 0.1; v -= 10)
    cairo_line_to(cr, -v, -band - 3 * std::sin(v * 0.37) - 2 * std::sin(v * 0.13));
  cairo_line_to(cr, -r.v0, 0.5);
  cairo_close_path(cr);
  if (sea) {
    sea_fill(k, band, 0.25);
  } else {
    k.fill(shade(look.band, 0.3));
  }
  if (!sea) return;
  // The water's surface catches the light along the top of both sides.
  k.on_left(r.v1);
  cairo_new_path(cr);
  cairo_move_to(cr, r.u0, -1.5);
  cairo_line_to(cr, r.u1, -1.5);
  k.stroke(rgb(0xE8FAFF), 2.4, 0.85);
  k.on_right(r.u1);
  cairo_new_path(cr);
  cairo_move_to(cr, -r.v1, -1.5);
  cairo_line_to(cr, -r.v0, -1.5);
  k.stroke(rgb(0xE8FAFF), 2.4, 0.6);
}

// Things hanging from the slab: roots and vines, icicles, waterfalls.
void hangings(const Kit& k, const LandRect& r, int type) {
  Rng rng(101 + type);
  std::vector<V3> rim = front_rim(r, 0, 34);
  for (const V3& base : rim) {
    if (rng.next() < 0.45) continue;
    double len = rng.range(20, 60);
    V3 p = base;
    if (type == 4) {
      // Icicles from the snow band.
      double w = rng.range(3, 6);
      P a = k.at(p.u, p.v, -10), b = k.at(p.u, p.v, -10 - len * 0.6);
      k.poly({{a.x - w * k.k, a.y}, {a.x + w * k.k, a.y}, {b.x, b.y}});
      k.fill(rgb(0xDDF3FF), 0.95);
    } else if (type == 2 || type == 0 || type == 6) {
      // Roots or vines.
      Rgb c = type == 2 ? rgb(0x5FA86A) : rgb(0x8C6A4E);
      k.move(k.at(p.u, p.v, -8));
      k.line(k.at(p.u + rng.range(-6, 6), p.v, -8 - len * 0.5));
      k.line(k.at(p.u + rng.range(-6, 6), p.v, -8 - len));
      k.stroke(c, type == 2 ? 1.1 : 1.1, 0.85);
      if (type == 2) {
        P leaf = k.at(p.u, p.v, -8 - len * 0.6);
        k.plain();
        cairo_new_path(k.cr);
        cairo_save(k.cr);
        cairo_translate(k.cr, leaf.x + 1.5, leaf.y);
        cairo_rotate(k.cr, 0.6);
        cairo_scale(k.cr, 2.4, 1.2);
        cairo_arc(k.cr, 0, 0, 1, 0, 6.2832);
        cairo_restore(k.cr);
        k.fill(rgb(0x7CC47E));
      }
    }
  }
  if (type == 9) {
    // The sea spills over the front edges in a few falls that fade into mist.
    const Rgb water = rgb(palette::kSea);
    for (double t : {0.22, 0.55, 0.8}) {
      for (bool left : {true, false}) {
        V3 p = left ? V3{r.u0 + (r.u1 - r.u0) * t, r.v1, 0} : V3{r.u1, r.v1 - (r.v1 - r.v0) * t, 0};
        P a = k.at(p.u, p.v, 0), b = k.at(p.u, p.v, -kSlab - 140);
        const double w = 14 * k.k;
        cairo_pattern_t* g = cairo_pattern_create_linear(0, a.y, 0, b.y);
        cairo_pattern_add_color_stop_rgba(g, 0, water.r, water.g, water.b, 0.95);
        cairo_pattern_add_color_stop_rgba(g, 0.6, 0.9, 0.97, 1, 0.75);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
        k.plain();
        cairo_new_path(k.cr);
        cairo_move_to(k.cr, a.x - w, a.y);
        cairo_line_to(k.cr, a.x + w, a.y);
        cairo_line_to(k.cr, b.x + w * 1.5, b.y);
        cairo_line_to(k.cr, b.x - w * 1.5, b.y);
        cairo_close_path(k.cr);
        cairo_set_source(k.cr, g);
        cairo_fill(k.cr);
        cairo_pattern_destroy(g);
      }
    }
  }
}

}  // namespace

runtime::Image draw_plate(int type, double resolution) {
  const SheetGeometry& s = kGroundSheet;
  Raster raster(s.width, s.height, resolution);
  Kit k = land_kit(raster.cr(), s);
  const LandRect r = land_of(type);
  const GroundLook look = look_of(type);
  underside(k, r, look, type);
  slab_sides(k, r, look, type);
  hangings(k, r, type);
  return raster.take();
}

}  // namespace presentation::art
