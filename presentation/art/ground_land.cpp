// The `map` pictures: the top of each ground's land with the features of its climate.
#include <algorithm>
#include <cmath>
#include <vector>

#include "presentation/art/ground_art.h"
#include "presentation/art/ground_layout.h"
#include "presentation/art/ground_look.h"
#include "presentation/art/land_features.h"
#include "presentation/art/raster.h"
#include "presentation/art/scenery.h"
#include "presentation/palette.h"

namespace presentation::art {

namespace {

// Paints a ground's land in layers on one raster. draw_land gets the extent and the colours for
// the type, then lays down the shaded surface with its patches, the edge lines, and last the
// climate's features, which therefore cover what lies beneath. The layers share one kit, so they
// agree on where a land point falls in the picture.
void surface(const Kit& k, const LandRect& r, const GroundLook& look, int type) {
  cairo_t* cr = k.cr;
  P top = k.at(r.u0, r.v0, 0), bottom = k.at(r.u1, r.v1, 0), left = k.at(r.u0, r.v1, 0);
  k.poly({top, k.at(r.u1, r.v0, 0), bottom, left});
  cairo_pattern_t* g = cairo_pattern_create_linear(left.x, top.y, bottom.x + 200 * k.k, bottom.y);
  Rgb a = lit(look.surface, 0.18), b = shade(look.surface, 0.12);
  cairo_pattern_add_color_stop_rgb(g, 0, a.r, a.g, a.b);
  cairo_pattern_add_color_stop_rgb(g, 0.55, look.surface.r, look.surface.g, look.surface.b);
  cairo_pattern_add_color_stop_rgb(g, 1, b.r, b.g, b.b);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // Soft patches break up the flat colour.
  Rng rng(7 + type * 13);
  k.on_top(0);
  cairo_save(cr);
  cairo_rectangle(cr, r.u0, r.v0, r.u1 - r.u0, r.v1 - r.v0);
  cairo_clip(cr);
  // The first pass takes the even numbers and the darker shade, the second the odd ones and the
  // patch colour, 23 ellipses each. A pass is filled as one path, so overlapping ellipses of the
  // same colour do not build up at 0.35 opacity.
  for (int pass = 0; pass < 2; ++pass) {
    k.on_top(0);
    cairo_new_path(cr);
    for (int i = pass; i < 46; i += 2) {
      // The order of these draws matters: adding or removing one shifts the values of every later
      // patch.
      double u = rng.range(r.u0, r.u1), v = rng.range(r.v0, r.v1), rr = rng.range(14, 50);
      // Without a new subpath, a straight line would join this ellipse to the previous one.
      cairo_new_sub_path(cr);
      cairo_save(cr);
      cairo_translate(cr, u, v);
      cairo_scale(cr, 1, rng.range(0.5, 1));
      cairo_arc(cr, 0, 0, rr, 0, 6.2832);
      cairo_restore(cr);
    }
    k.fill(pass ? look.patches : shade(look.surface, 0.1), 0.35);
  }
  // Drops the clip, which would otherwise cut off the rims and any feature that reaches beyond the
  // land.
  cairo_restore(cr);
}

void rims(const Kit& k, const LandRect& r, const GroundLook& look) {
  // A sunlit lip along the front edges, a faint line along the back ones.
  k.move(k.at(r.u0, r.v1, 0));
  k.line(k.at(r.u1, r.v1, 0));
  k.line(k.at(r.u1, r.v0, 0));
  k.stroke(lit(look.surface, 0.5), 2.2 * k.k * 2, 0.8);
  k.move(k.at(r.u0, r.v1, 0));
  k.line(k.at(r.u0, r.v0, 0));
  k.line(k.at(r.u1, r.v0, 0));
  k.stroke(lit(look.surface, 0.35), 1.2, 0.6);
}

}  // namespace

runtime::Image draw_land(int type, double resolution) {
  const SheetGeometry& s = kMapSheet;
  Raster raster(s.width, s.height, resolution);
  Kit k = land_kit(raster.cr(), s);
  const LandRect r = land_of(type);
  const GroundLook look = look_of(type);
  surface(k, r, look, type);
  rims(k, r, look);
  // Type 0, like any number without a case, gets the meadow.
  switch (type) {
    case 1:
      dunes(k, r);
      break;
    case 2:
      jungle_floor(k, r);
      break;
    case 3:
      massif(k, r);
      break;
    case 4:
      frozen_lake(k);
      break;
    case 5:
      ridge(k, r);
      break;
    case 6:
      patchwork(k);
      break;
    case 7:
      quarry(k);
      break;
    case 8:
      concrete_panels(k, r);
      break;
    case 9:
      sea_and_beach(k, r);
      break;
    default:
      meadow(k, r);
      break;
  }
  return raster.take();
}

}  // namespace presentation::art
