// Climate features: dunes, jungle, mountains, the frozen lake, the quarry, fields, concrete and the sea.
#include "presentation/art/land_features.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "presentation/art/scenery.h"
#include "presentation/palette.h"

namespace presentation::art {

namespace {

// Paints the ground features of a land through the kit, each layer covering what was drawn before
// it. Scattered details come from Rng with fixed seeds, so adding or removing a draw shifts the
// details that follow it. Several features clip to the land between cairo_save and cairo_restore
// because their shapes can reach past its edge, while the mountain features lay a meadow first and
// then stand their peaks on it outside that clip.
constexpr double kPi = 3.14159265358979323846;

// Narrows the clip to the land's outline at height 0. Cairo clips only shrink, so the caller must
// save the context first and restore it afterwards.
void clip_land(const Kit& k, const LandRect& r) {
  k.poly({k.at(r.u0, r.v0, 0), k.at(r.u1, r.v0, 0), k.at(r.u1, r.v1, 0), k.at(r.u0, r.v1, 0)});
  cairo_clip(k.cr);
}

// A rounded iso rectangle on the ground plane (corner radius in land units).
void rounded(const Kit& k, double u0, double u1, double v0, double v1, double rad, double h = 0) {
  cairo_t* cr = k.cr;
  k.on_top(h);
  cairo_new_path(cr);
  cairo_arc(cr, u1 - rad, v0 + rad, rad, -kPi / 2, 0);
  cairo_arc(cr, u1 - rad, v1 - rad, rad, 0, kPi / 2);
  cairo_arc(cr, u0 + rad, v1 - rad, rad, kPi / 2, kPi);
  cairo_arc(cr, u0 + rad, v0 + rad, rad, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
  // The path survives the change of plane and is left for the caller to fill or clip.
  k.plain();
}

}  // namespace

// Builds an eight-sided mountain from three rings and an apex, giving three bands of faces. A
// snow_from below 1 whitens the top band, and one below 0.4 also mixes snow into the middle band,
// so 0.5 gives a white cap on bare stone and 1 gives no snow.
void peak(const Kit& k, double u, double v, double radius, double height, Rgb stone, double snow_from,
          std::uint32_t seed) {
  Rng rng(seed);
  const int n = 8;
  std::vector<V3> base, mid, high;
  const V3 apex{u + rng.range(-0.15, 0.15) * radius, v + rng.range(-0.15, 0.15) * radius, height};
  for (int i = 0; i < n; ++i) {
    // Neighbouring corners are about 0.785 radians apart and each moves by at most 0.2, so they
    // keep their order around the peak and the faces do not cross.
    double a = i * 2 * kPi / n + rng.range(-0.2, 0.2);
    double rr = radius * rng.range(0.8, 1.15);
    base.push_back({u + std::cos(a) * rr, v + std::sin(a) * rr, 0});
    // The two upper rings draw their heights from separate ranges, so the bands stay stacked: at
    // height 270 the middle ring lies between 81 and 135 and the high one between about 167 and
    // 211.
    double t = rng.range(0.5, 0.75), ht = rng.range(0.3, 0.5);
    mid.push_back({u + std::cos(a) * rr * t, v + std::sin(a) * rr * t, height * ht});
    double t2 = rng.range(0.2, 0.35), ht2 = rng.range(0.62, 0.78);
    high.push_back({apex.u + (std::cos(a) * rr * t2), apex.v + (std::sin(a) * rr * t2), height * ht2});
  }
  struct Face {
    std::vector<V3> p;
    double depth;
    int band;
  };
  std::vector<Face> faces;
  for (int i = 0; i < n; ++i) {
    int j = (i + 1) % n;
    // Depth is the sum of u and v over the face's lower edge, larger being nearer the viewer. The
    // small additions of 0.5 and 1 put a higher band after a lower one at equal depth.
    faces.push_back({{base[i], base[j], mid[j], mid[i]}, base[i].u + base[i].v + base[j].u + base[j].v, 0});
    faces.push_back({{mid[i], mid[j], high[j], high[i]}, mid[i].u + mid[i].v + mid[j].u + mid[j].v + 0.5, 1});
    faces.push_back({{high[i], high[j], apex}, high[i].u + high[i].v + high[j].u + high[j].v + 1, 2});
  }
  // facet() does not skip faces that point away, so the far side must be drawn first and then
  // covered by the near side.
  std::sort(faces.begin(), faces.end(), [](const Face& a, const Face& b) { return a.depth < b.depth; });
  const Rgb snow = rgb(palette::kSnow);
  for (const Face& f : faces) {
    Rgb c = f.band == 2 && snow_from < 1     ? snow
            : f.band == 1 && snow_from < 0.4 ? mix(stone, snow, 0.6)
                                             : stone;
    if (f.p.size() == 4)
      k.facet({f.p[0], f.p[1], f.p[2], f.p[3]}, c, 0.3);
    else
      k.facet({f.p[0], f.p[1], f.p[2]}, c, 0.3);
  }
}

void meadow(const Kit& k, const LandRect& r) {
  Rng rng(3);
  cairo_save(k.cr);
  clip_land(k, r);
  // Darker tufts of grass.
  k.plain();
  // All tufts go into one path with a single stroke, so crossing tufts do not build up a darker
  // colour.
  cairo_new_path(k.cr);
  for (int i = 0; i < 220; ++i) {
    P p = k.at(rng.range(r.u0, r.u1), rng.range(r.v0, r.v1), 0);
    cairo_move_to(k.cr, p.x - 1.5, p.y);
    cairo_line_to(k.cr, p.x, p.y - 2.5);
    cairo_line_to(k.cr, p.x + 1.5, p.y);
  }
  k.stroke(rgb(0x86C46E), 0.7, 0.7);
  cairo_restore(k.cr);
}

void dunes(const Kit& k, const LandRect& r) {
  Rng rng(11);
  cairo_save(k.cr);
  clip_land(k, r);
  const Rgb light = rgb(0xFBEACB), dark = rgb(0xE4BC7E);
  // Ripples in the sand: long soft curves, lit on one side.
  for (int i = 0; i < 48; ++i) {
    double u = rng.range(r.u0, r.u1), v = rng.range(r.v0, r.v1), len = rng.range(40, 90);
    k.plain();
    P a = k.at(u - len, v, 0), b = k.at(u + len, v - len * 0.3, 0);
    cairo_new_path(k.cr);
    cairo_move_to(k.cr, a.x, a.y);
    // The control points pull the first third up and the second third down by 12 units times k,
    // which bends the ripple into a flat S.
    cairo_curve_to(k.cr, (a.x * 2 + b.x) / 3, a.y - 6 * k.k * 2, (a.x + b.x * 2) / 3, b.y + 6 * k.k * 2, b.x,
                   b.y);
    k.stroke(i % 2 ? light : dark, 2.2, 0.7);
  }
  // Two dunes at the back corners.
  for (auto [u, v] : {std::pair{-270.0, -150.0}, std::pair{-150.0, -275.0}, std::pair{270.0, 270.0}}) {
    k.dome(u, v, 34, 0, 16, rgb(palette::kDune));
  }
  cairo_restore(k.cr);
}

void jungle_floor(const Kit& k, const LandRect& r) {
  Rng rng(23);
  cairo_save(k.cr);
  clip_land(k, r);
  const Rgb greens[] = {rgb(0x78BF7E), rgb(0x93D08C), rgb(0x6AAE74)};
  for (int i = 0; i < 60; ++i) {
    double u = rng.range(r.u0, r.u1), v = rng.range(r.v0, r.v1);
    blob(k, u, v, rng.range(10, 26), greens[i % 3], 0.6);
  }
  // A muddy stream winding across the back.
  k.plain();
  cairo_new_path(k.cr);
  // The end value of 1.001 leaves room for rounding in the repeated 0.05 steps, so the stream
  // still reaches the far side at t = 1.
  for (double t = 0; t <= 1.001; t += 0.05) {
    double u = r.u0 + (r.u1 - r.u0) * t, v = r.v0 + 12 + 10 * std::sin(t * 9);
    P p = k.at(u, v, 0);
    cairo_line_to(k.cr, p.x, p.y);
  }
  k.stroke(rgb(0x7EC6D6), 5, 0.9);
  cairo_restore(k.cr);
}

void massif(const Kit& k, const LandRect& r) {
  meadow(k, r);
  const Rgb stone = rgb(0xB8BCC6);
  // Scree at the foot, then the peaks from the back to the front.
  for (int i = 0; i < 30; ++i) {
    // A generator for each stone makes its place depend on its index alone, so a skipped one does
    // not move the rest.
    Rng rng(40 + i);
    double u = rng.range(-290, 40), v = rng.range(-290, 40);
    // Keeps the scree near the back corner: (-100, -60) sums to -160 and is drawn, (-50, -60) sums
    // to -110 and is not.
    if (u + v > -120) continue;
    blob(k, u, v, rng.range(10, 22), rgb(0xB3B7C1), 0.5);
  }
  // Each peak may cover the ones before it, so the order follows u + v, from -410 up to -265.
  peak(k, -205, -205, 110, 270, stone, 0.5, 5);
  peak(k, -60, -245, 70, 150, lit(stone, 0.05), 0.5, 6);
  peak(k, -245, -60, 70, 160, lit(stone, 0.05), 0.5, 7);
  peak(k, -120, -150, 50, 90, stone, 1, 8);
  peak(k, -150, -115, 45, 80, stone, 1, 9);
}

void frozen_lake(const Kit& k) {
  const Rgb ice = rgb(palette::kIce);
  // The larger, paler sheet stays visible as a rim 10 to 14 units wide around the inner one.
  rounded(k, 30, 286, -120, 286, 70);
  k.fill(lit(ice, 0.1));
  rounded(k, 42, 276, -106, 276, 60);
  cairo_pattern_t* g;
  P a = k.at(40, -100, 0), b = k.at(280, 280, 0);
  g = cairo_pattern_create_linear(a.x, a.y, b.x, b.y);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.78, 0.92, 0.98);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.62, 0.84, 0.95);
  cairo_set_source(k.cr, g);
  cairo_fill(k.cr);
  cairo_pattern_destroy(g);
  // Cracks, a fishing hole and bright glints.
  Rng rng(77);
  for (int i = 0; i < 9; ++i) {
    double u = rng.range(60, 250), v = rng.range(-80, 250);
    k.move(k.at(u, v, 0));
    for (int j = 0; j < 3; ++j) {
      u += rng.range(-30, 30);
      v += rng.range(-30, 30);
      // Only the drawn point is clamped; the walk itself goes on outside. From u = 60, two steps
      // of -30 reach 0 but draw at 50, so the crack runs along that limit until the walk comes
      // back.
      k.line(k.at(std::clamp(u, 50.0, 268.0), std::clamp(v, -96.0, 268.0), 0));
    }
    k.stroke(rgb(0xFFFFFF), 1, 0.8);
  }
  k.disc(200, 160, 12, 0, rgb(0x5FA3CF));
  // Raised slightly, the lighter disc leaves a thin dark lip showing along the front of the hole.
  k.disc(200, 160, 12, 0.6, rgb(0x7DBBE0), 0.6);
  for (int i = 0; i < 8; ++i)
    blob(k, rng.range(60, 250), rng.range(-80, 250), rng.range(8, 16), rgb(0xFFFFFF), 0.35);
}

void ridge(const Kit& k, const LandRect& r) {
  meadow(k, r);
  const Rgb stone = rgb(0xC69A78);
  // The ridge runs across the back of the land, behind the mine.
  peak(k, -220, -230, 90, 190, stone, 1, 21);
  peak(k, 40, -250, 80, 170, lit(stone, 0.05), 1, 22);
  peak(k, 210, -220, 80, 150, stone, 1, 23);
  peak(k, -100, -120, 80, 130, shade(stone, 0.05), 1, 24);
  peak(k, 150, -90, 70, 110, stone, 1, 25);
  peak(k, -250, -60, 60, 90, lit(stone, 0.05), 1, 26);
  peak(k, 40, -60, 60, 80, stone, 1, 27);
}

void patchwork(const Kit& k) {
  const Rgb fields[] = {rgb(0xE8D79A), rgb(0xB9DE8E), rgb(0xD8E6A0), rgb(0xA9D48A), rgb(0xEFE2AE)};
  int i = 0;
  for (const Site& s : sites_of(6)) {
    // Steps of 3 through five colours give five different fields in a row (0, 3, 1, 4, 2), and i /
    // 5 shifts the next five to start at 1.
    Rgb c = fields[(i * 3 + i / 5) % 5];
    patch(k, s.u - 56, s.u + 56, s.v - 56, s.v + 56, c, 0.9);
    // Rows in the field.
    for (double d = -48; d <= 48; d += 12) {
      k.move(k.at(s.u - 54, s.v + d, 0));
      k.line(k.at(s.u + 54, s.v + d, 0));
      k.stroke(shade(c, 0.2), 1.4, 0.5);
    }
    ++i;
  }
}

void quarry(const Kit& k) {
  // Terraces stepping down into the pit; each level is seen through the opening of the one above.
  const Rgb ochre = rgb(palette::kOchre);
  double u0 = -18, u1 = 290, v0 = -195, v1 = 282;
  const double step = 22;
  cairo_save(k.cr);
  for (int i = 0; i < 4; ++i) {
    const double h = -step * i, inset = 26;
    const Rgb floor = shade(ochre, 0.06 * i);
    if (i > 0) {
      // Only what shows through the opening above.
      rounded(k, u0, u1, v0, v1, 24, h + step);
      // No restore happens between levels, so the clips add up and each floor shows only through
      // all the openings above it.
      cairo_clip(k.cr);
    }
    rounded(k, u0, u1, v0, v1, 24, h);
    k.fill(lit(floor, 0.15));
    // The lowest floor has no walls below it, and leaving before the bounds shrink again lets the
    // pool use that floor's own bounds.
    if (i == 3) break;
    double a0 = u0 + inset, a1 = u1 - inset, b0 = v0 + inset, b1 = v1 - inset;
    // The inner walls of the next level down, on its back sides.
    k.facet({{a0, b0, h}, {a0, b1, h}, {a0, b1, h - step}, {a0, b0, h - step}}, shade(ochre, 0.1), 0.2);
    k.facet({{a0, b0, h}, {a1, b0, h}, {a1, b0, h - step}, {a0, b0, h - step}}, shade(ochre, 0.1), 0.2);
    for (double t = 0.15; t < 1; t += 0.17) {
      k.move(k.at(a0, b0 + (b1 - b0) * t, h - step * 0.3));
      k.line(k.at(a0, b0 + (b1 - b0) * t, h - step * 0.7));
      k.stroke(rgb(palette::kGold), 2.2, 0.7);
    }
    u0 = a0, u1 = a1, v0 = b0, v1 = b1;
  }
  // Water pooled at the bottom.
  rounded(k, u0 + 30, u1 - 30, v0 + 40, v1 - 40, 30, -step * 3);
  k.fill(rgb(0x8FCBD8), 0.8);
  cairo_restore(k.cr);
}

void concrete_panels(const Kit& k, const LandRect& r) {
  const Rgb seam = rgb(0xAEACA6);
  // Seams lie 75, 152.5, 230 and so on from the edge, and the strict comparison keeps one off the
  // far edge.
  for (double c = r.u0 + 75; c < r.u1; c += 77.5) {
    k.move(k.at(c, r.v0, 0));
    k.line(k.at(c, r.v1, 0));
    k.stroke(seam, 1.2, 0.8);
  }
  for (double c = r.v0 + 75; c < r.v1; c += 77.5) {
    k.move(k.at(r.u0, c, 0));
    k.line(k.at(r.u1, c, 0));
    k.stroke(seam, 1.2, 0.8);
  }
  Rng rng(31);
  for (int i = 0; i < 14; ++i)
    blob(k, rng.range(r.u0, r.u1), rng.range(r.v0, r.v1), rng.range(8, 22), rgb(0xB9B6AE), 0.35);
}

void sea_and_beach(const Kit& k, const LandRect& r) {
  const Rgb deep = rgb(palette::kDeepSea), shallow = rgb(0x9DE3E8), sand = rgb(palette::kBeach);
  // Deeper water toward the edges.
  cairo_save(k.cr);
  clip_land(k, r);
  P c = k.at(-40, 60, 0);
  cairo_pattern_t* g = cairo_pattern_create_radial(c.x, c.y, 80 * k.k, c.x, c.y, 560 * k.k);
  cairo_pattern_add_color_stop_rgba(g, 0, deep.r, deep.g, deep.b, 0);
  cairo_pattern_add_color_stop_rgba(g, 1, deep.r, deep.g, deep.b, 0.75);
  // The gradient is given in picture units, and cairo ties a source to the transform in force when
  // it is set.
  k.plain();
  cairo_set_source(k.cr, g);
  cairo_paint(k.cr);
  cairo_pattern_destroy(g);
  const std::vector<Site> sites = sites_of(9);
  // Each layer is drawn for all sites before the next begins, so neighbouring beaches merge. Site
  // by site, one beach's surf would cut across another's sand. The radii leave 14 units of
  // shallows and 6 of surf.
  for (const Site& s : sites) k.disc(s.u, s.v, 112, 0, shallow, 0.9);
  // Surf breaks white all along the beach.
  for (const Site& s : sites) k.disc(s.u, s.v, 98, 0, rgb(0xF4FCFF), 0.9);
  for (const Site& s : sites) k.disc(s.u, s.v, 92, 0, lit(sand, 0.1));
  for (const Site& s : sites) k.disc(s.u - 6, s.v - 6, 70, 0, lit(sand, 0.3), 0.5);
  // Wave crests on the open water.
  Rng rng(9);
  for (int i = 0; i < 40; ++i) {
    double u = rng.range(r.u0, r.u1), v = rng.range(r.v0, r.v1);
    bool near = false;
    // The test follows both random draws, so a rejected crest leaves later positions unchanged and
    // simply lowers the total below 40.
    for (const Site& s : sites) near = near || std::hypot(s.u - u, s.v - v) < 110;
    if (near) continue;
    k.move(k.at(u - 10, v + 6, 0));
    k.line(k.at(u, v, 0));
    k.line(k.at(u + 10, v + 6, 0));
    k.stroke(rgb(0xE8FAFF), 1.4, 0.7);
  }
  cairo_restore(k.cr);
}

}  // namespace presentation::art
