// The `road_all` pictures: the sharp detail of each land at full size: the estate lots, the paths between
// them, fences, trees along the back edges and the small things in between.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "presentation/art/ground_art.h"
#include "presentation/art/ground_layout.h"
#include "presentation/art/ground_look.h"
#include "presentation/art/raster.h"
#include "presentation/art/scenery.h"
#include "presentation/palette.h"

namespace presentation::art {

namespace {

// A scatter seed from a position; positions may be negative, so wrap through a signed integer.
std::uint32_t seed_of(double v) {
  // Converting a negative double straight to an unsigned type is undefined in C++, while going
  // through int64 wraps in a defined way: -620 becomes 4294966676. Values that share a floor share
  // a seed.
  return static_cast<std::uint32_t>(static_cast<std::int64_t>(std::floor(v)));
}

constexpr double kPi = 3.14159265358979323846;

// A site of scale 1 gets a square 80 units wide, 40 to each side of its centre. fill_keep leaves
// the path in place so the light outline can reuse it. The last stroke darkens just the two edges
// with the highest v and u, the ones facing the viewer, which gives the lot a little thickness.
void lots(const Kit& k, int type, const GroundLook& look) {
  for (const Site& s : sites_of(type)) {
    const double e = 40 * s.scale, u = s.u, v = s.v;
    k.poly({k.at(u - e, v - e, 0), k.at(u + e, v - e, 0), k.at(u + e, v + e, 0), k.at(u - e, v + e, 0)});
    k.fill_keep(look.lot, 0.85);
    k.stroke(lit(look.lot, 0.5), 1.6, 0.9);
    k.move(k.at(u - e, v + e, 0));
    k.line(k.at(u + e, v + e, 0));
    k.line(k.at(u + e, v - e, 0));
    k.stroke(shade(look.lot, 0.3), 1, 0.6);
  }
}

// Paths along the cell boundaries of the 4 by 4 grids, between the given limits.
void grid_paths(const Kit& k, const LandRect& r, Rgb c, double width) {
  // Three lines each way cut the land into four columns and four rows. The strips stop 6 units
  // short of the land's edges.
  for (double line : {-155.0, 0.0, 155.0}) {
    strip(k, {line, r.v0 + 6, 0}, {line, r.v1 - 6, 0}, width, c);
    strip(k, {r.u0 + 6, line, 0}, {r.u1 - 6, line, 0}, width, c);
  }
}

// All the stones go into one path filled once, so where two overlap the 0.6 opacity is not applied
// twice. The new sub-path keeps a line from joining one stone to the next, and the save and
// restore confine each stone's translation and scale to its own circle.
void pebbles(const Kit& k, const LandRect& r, Rgb c, int n, std::uint32_t seed) {
  Rng rng(seed);
  k.plain();
  cairo_new_path(k.cr);
  for (int i = 0; i < n; ++i) {
    P p = k.at(rng.range(r.u0 + 5, r.u1 - 5), rng.range(r.v0 + 5, r.v1 - 5), 0);
    cairo_new_sub_path(k.cr);
    cairo_save(k.cr);
    cairo_translate(k.cr, p.x, p.y);
    cairo_scale(k.cr, rng.range(1.2, 2.4), rng.range(0.8, 1.3));
    cairo_arc(k.cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(k.cr);
  }
  k.fill(c, 0.6);
}

// Along the two back edges, from the far corner outward: the places where tall things may stand, since
// every estate is in front of them.
std::vector<V3> back_row(const LandRect& r, double inset, double step, std::uint32_t seed) {
  Rng rng(seed);
  std::vector<V3> pts;
  // Positions are jittered by up to 8 units along the edge and 4 across it, which breaks up the
  // regular step.
  for (double t = r.u0 + 20; t < r.u1 - 10; t += step)
    pts.push_back({t + rng.range(-8, 8), r.v0 + inset + rng.range(-4, 4), 0});
  // The second edge starts half a step later so the two rows do not crowd the far corner: with a
  // step of 46 the first row begins 20 units from it and this one 43.
  for (double t = r.v0 + 20 + step / 2; t < r.v1 - 10; t += step)
    pts.push_back({r.u0 + inset + rng.range(-4, 4), t + rng.range(-8, 8), 0});
  // Points nearer the viewer have a larger u + v, so this order lets callers paint back to front
  // and have near trees cover far ones.
  std::sort(pts.begin(), pts.end(), [](const V3& a, const V3& b) { return a.u + a.v < b.u + b.v; });
  return pts;
}

// Two runs meet at the front corner. They stand before everything else on the land, so the callers
// draw this last.
void front_fence(const Kit& k, const LandRect& r, Rgb wood, double height) {
  fence(k, {r.u0 + 8, r.v1 - 6, 0}, {r.u1 - 6, r.v1 - 6, 0}, height, 18, wood);
  fence(k, {r.u1 - 6, r.v1 - 6, 0}, {r.u1 - 6, r.v0 + 8, 0}, height, 18, wood);
}

// Calls place at the nine crossings of the lines used by grid_paths, with a and then b rising, so
// a callback that draws from a random generator does so in a fixed order.
template <class F>
void intersections(F place) {
  for (double a : {-155.0, 0.0, 155.0})
    for (double b : {-155.0, 0.0, 155.0}) place(a, b);
}

// Order is depth here: flat paths and pebbles first, the lots over them, then plants, and the
// front fence on top. The other lands follow the same idea, as nothing sorts the shapes
// afterwards. The seeds are constants, so changing one rearranges the scatter.
void woody(const Kit& k, const LandRect& r, const GroundLook& look) {
  grid_paths(k, r, look.path, 16);
  pebbles(k, r, rgb(0x8FC472), 120, 4);
  lots(k, 0, look);
  Rng rng(12);
  // The weight of 3 gives the nine crossings nine different seeds, from -620 to 620 in steps of
  // 155. A plain a + b would repeat, for instance at (0, 155) and (155, 0).
  intersections([&](double a, double b) {
    flowers(k, a + 14, b - 14, 6, seed_of(a * 3 + b));
    bush(k, a - 12, b + 12, rng.range(0.8, 1.1), rgb(palette::kLeaf));
  });
  for (const V3& p : back_row(r, 14, 46, 3))
    round_tree(k, p.u, p.v, rng.range(1.1, 1.5), rng.next() < 0.5 ? rgb(palette::kLeaf) : rgb(0x9BD47A));
  front_fence(k, r, rgb(0xC9A074), 9);
}

void desert(const Kit& k, const LandRect& r, const GroundLook& look) {
  grid_paths(k, r, look.path, 18);
  pebbles(k, r, rgb(0xDDB27A), 90, 6);
  lots(k, 1, look);
  Rng rng(14);
  intersections([&](double a, double b) {
    rock(k, a + 10, b - 12, rng.range(4, 7), rgb(0xD9A877), seed_of(a + 3 * b + 500));
  });
  // Each spot draws once to choose between cactus and rock and again for the size, so altering the
  // 0.55 changes what stands at a spot but not where the spots are.
  for (const V3& p : back_row(r, 14, 52, 5)) {
    if (rng.next() < 0.55)
      cactus(k, p.u, p.v, rng.range(1.1, 1.5));
    else
      rock(k, p.u, p.v, rng.range(8, 14), rgb(0xE0B07C), seed_of(p.u * 7 + p.v));
  }
  // A little oasis at the far corner.
  k.disc(r.u0 + 40, r.v0 + 40, 22, 0, rgb(palette::kWater));
  // The palms follow the pool so that their trunks cover it. This one is about 21 units from the
  // pool's centre and the next exactly 22.
  palm(k, r.u0 + 22, r.v0 + 30, 1.3, 1);
  palm(k, r.u0 + 40, r.v0 + 18, 1.1, -0.8);
}

void tropical(const Kit& k, const LandRect& r, const GroundLook& look) {
  grid_paths(k, r, look.path, 14);
  lots(k, 2, look);
  Rng rng(16);
  intersections([&](double a, double b) {
    bush(k, a + 12, b - 12, rng.range(0.9, 1.3), rgb(0x6FBF74));
    bush(k, a - 12, b + 10, rng.range(0.8, 1.1), rgb(0x8ED07E));
  });
  // A step of 40, shorter than in the woody and desert lands, makes the back edges look denser.
  // The sorted order matters more here because the crowns overlap.
  for (const V3& p : back_row(r, 14, 40, 7)) {
    if (rng.next() < 0.6)
      palm(k, p.u, p.v, rng.range(1.3, 1.7), rng.range(-1, 1));
    else
      round_tree(k, p.u, p.v, rng.range(1.2, 1.5), rgb(0x5FB070));
  }
}

void mountain(const Kit& k, const LandRect& r, const GroundLook& look) {
  // Stone paths only among the built cells, in the lower half.
  const Rgb stone = look.path;
  for (double line : {-155.0, 0.0, 155.0}) {
    // Each path starts where u + v reaches -80, which leaves the far part of the land bare. For
    // the line at -155 that is 75, for 0 it is -80 and for 155 it is -235; the max below keeps a
    // start from falling outside the land.
    const double from = -line - 80;
    strip(k, {line, std::max(r.v0 + 6, from), 0}, {line, r.v1 - 6, 0}, 15, stone);
    strip(k, {std::max(r.u0 + 6, from), line, 0}, {r.u1 - 6, line, 0}, 15, stone);
  }
  lots(k, 3, look);
  Rng rng(18);
  // These are 18 attempts, not 18 rocks: a rejected position is not tried again. A size is drawn
  // just for rocks that are kept, so changing either test also moves the later rocks.
  for (int i = 0; i < 18; ++i) {
    double u = rng.range(-280, 280), v = rng.range(-280, 280);
    if (u + v < -60) continue;
    bool on_lot = false;
    // The margin of 48 is 8 units more than the half-width of a lot of scale 1, leaving room for
    // the rock's own size.
    for (const Site& s : sites_of(3)) on_lot = on_lot || (std::fabs(s.u - u) < 48 && std::fabs(s.v - v) < 48);
    if (!on_lot) rock(k, u, v, rng.range(4, 7), rgb(0xB9BDC6), static_cast<std::uint32_t>(i + 90));
  }
  front_fence(k, r, rgb(0xD9D6CC), 8);
}

void arctic(const Kit& k, const LandRect& r, const GroundLook& look) {
  const Rgb snow = rgb(0xFFFFFF);
  // Trodden paths of the L.
  strip(k, {-155, r.v0 + 6, 0}, {-155, r.v1 - 6, 0}, 16, snow);
  // This strip and the one before it run the whole length of the land. The four after them stop at
  // -155, so the paths serve the two arms and leave the inner corner of the L empty.
  strip(k, {r.u0 + 6, -155, 0}, {r.u1 - 6, -155, 0}, 16, snow);
  strip(k, {0, r.v0 + 6, 0}, {0, -155, 0}, 16, snow);
  strip(k, {155, r.v0 + 6, 0}, {155, -155, 0}, 16, snow);
  strip(k, {r.u0 + 6, 0, 0}, {-155, 0, 0}, 16, snow);
  strip(k, {r.u0 + 6, 155, 0}, {-155, 155, 0}, 16, snow);
  lots(k, 4, look);
  Rng rng(20);
  for (const V3& p : back_row(r, 14, 44, 9)) pine(k, p.u, p.v, rng.range(1.2, 1.7), rgb(0x6FAE9A), true);
  // Ice blocks and a snowman by the lake.
  for (int i = 0; i < 5; ++i) {
    // The blocks step towards the viewer, u + v growing from 310 to 334, so each can be drawn over
    // the one before.
    double u = 40 + i * 12, v = 270 - i * 6;
    k.box({u, u + 8, v, v + 6, 0, 6}, mat(lit(rgb(palette::kIce), 0.2)));
  }
  // The balls sink slightly into each other so no gap shows: the lowest spans heights 0 to 14, the
  // middle one 13 to 23 and the head starts at 22.4.
  k.ball(10, 230, 7, 7, rgb(0xFFFFFF));
  k.ball(10, 230, 18, 5, rgb(0xFFFFFF));
  k.ball(10, 230, 26, 3.6, rgb(0xFFFFFF));
  P nose = k.at(10, 230, 26);
  // The nose is offset from the head's projected centre in picture coordinates, so it points
  // sideways in the picture rather than along a land axis.
  k.poly({{nose.x + 1, nose.y}, {nose.x + 6, nose.y + 1}, {nose.x + 1, nose.y + 2}});
  k.fill(rgb(palette::kFlame));
}

// The points a and b must differ, since both the sideways vector and the step divide by their
// distance. That vector is 4 units long: the rails lie one length to each side, 8 apart, and the
// sleepers reach 1.5 lengths, 12 across. Sleepers come every 8 units and are drawn first so that
// the rails cover them.
void rails(const Kit& k, V3 a, V3 b) {
  double len = std::hypot(b.u - a.u, b.v - a.v);
  double nu = -(b.v - a.v) / len * 4, nv = (b.u - a.u) / len * 4;
  for (double t = 0; t <= 1; t += 8 / len) {
    V3 p{a.u + (b.u - a.u) * t, a.v + (b.v - a.v) * t, 0};
    k.move(k.at(p.u - nu * 1.5, p.v - nv * 1.5, 0));
    k.line(k.at(p.u + nu * 1.5, p.v + nv * 1.5, 0));
    k.stroke(rgb(0x9C7A5A), 1.6);
  }
  for (double s : {-1.0, 1.0}) {
    k.move(k.at(a.u + nu * s, a.v + nv * s, 0));
    k.line(k.at(b.u + nu * s, b.v + nv * s, 0));
    k.stroke(rgb(0x7C8090), 1.1);
  }
}

void rocky(const Kit& k, const LandRect& r, const GroundLook& look) {
  // The highway between the two rows of houses.
  const std::vector<Site> sites = sites_of(5);
  // Halfway between the first and the last site, which works as long as sites_of(5) lists one row
  // first and the other last.
  const double mid = (sites.front().v + sites.back().v) / 2;
  strip(k, {r.u0 + 4, mid, 0}, {r.u1 - 4, mid, 0}, 46, rgb(0x8E8A92));
  // The road is 46 wide, so its edge lines sit 23 to each side of the middle.
  strip(k, {r.u0 + 4, mid - 23, 0}, {r.u1 - 4, mid - 23, 0}, 3, rgb(0xD9D4CC));
  strip(k, {r.u0 + 4, mid + 23, 0}, {r.u1 - 4, mid + 23, 0}, 3, rgb(0xD9D4CC));
  // Each dash is 12 long and a new one starts every 24, so the gaps equal the dashes.
  for (double u = r.u0 + 10; u < r.u1 - 10; u += 24)
    strip(k, {u, mid, 0}, {u + 12, mid, 0}, 2.4, rgb(0xF6E27A));
  const V3 mine = mine_site();
  // The track ends 25 units before the road's middle, just clear of the edge line, which reaches
  // out to 24.5.
  rails(k, {mine.u, mine.v + 6, 0}, {mine.u, mid - 25, 0});
  lots(k, 5, look);
  Rng rng(24);
  for (int i = 0; i < 14; ++i) {
    double u = rng.range(-280, 280), v = rng.range(60, 120);
    rock(k, u, v, rng.range(4, 8), rgb(0xC29A7A), static_cast<std::uint32_t>(i + 300));
  }
}

void farm(const Kit& k, const LandRect& r, const GroundLook& look) {
  // Dirt tracks between the fields and hedges around the farm.
  const std::vector<Site> sites = sites_of(6);
  for (int i = 0; i < 4; ++i) {
    // The sites must come in rows of five, at least 21 of them: neighbours in the first row give
    // the column gaps here, and every fifth site, up to index 20, gives the row gaps below. Each
    // track runs midway between two sites.
    double a = (sites[static_cast<std::size_t>(i)].u + sites[static_cast<std::size_t>(i + 1)].u) / 2;
    double b = (sites[static_cast<std::size_t>(i * 5)].v + sites[static_cast<std::size_t>(i * 5 + 5)].v) / 2;
    strip(k, {a, r.v0 + 8, 0}, {a, r.v1 - 8, 0}, 9, look.path);
    strip(k, {r.u0 + 8, b, 0}, {r.u1 - 8, b, 0}, 9, look.path);
  }
  Rng rng(26);
  // A step of 20 sets the bushes close enough to read as a hedge rather than single plants.
  for (const V3& p : back_row(r, 8, 20, 11)) bush(k, p.u, p.v, rng.range(1.1, 1.5), rgb(0x7FC06A));
  front_fence(k, r, rgb(0xC9A074), 9);
}

void gold(const Kit& k, const LandRect& r, const GroundLook& look) {
  const std::vector<Site> sites = sites_of(7);
  // Cart tracks along the two arms and down into the pit.
  rails(k, {sites[0].u + 40, sites[0].v + 40, 0}, {sites[3].u - 40, sites[0].v + 40, 0});
  // Both tracks leave from the same point beside site 0, so they join there. The ends rely on the
  // order of sites_of(7), with site 3 closing one arm and site 7 the other.
  rails(k, {sites[0].u + 40, sites[0].v + 40, 0}, {sites[0].u + 40, sites[7].v, 0});
  lots(k, 7, look);
  // Plank edging on the lots and ore heaps by the pit.
  Rng rng(28);
  for (int i = 0; i < 6; ++i) {
    double u = rng.range(0, 260), v = rng.range(-215, -200);
    rock(k, u, v, rng.range(5, 8), rgb(0xD9A45A), static_cast<std::uint32_t>(i + 700));
  }
  for (const V3& p : back_row(r, 10, 60, 13))
    if (rng.next() < 0.6) rock(k, p.u, p.v, rng.range(8, 13), rgb(0xC98E52), seed_of(p.u + 999));
  // A cart of ore.
  k.box({20, 34, -230, -222, 2, 10}, mat(rgb(0x8E8A92)));
  // The ore is centred over the cart, whose box spans 20 to 34 and -230 to -222, and starts at the
  // box's top height of 10. It has to follow the box or the cart would hide it.
  k.dome(27, -226, 6, 10, 4, rgb(palette::kGold));
}

void test_site(const Kit& k, const LandRect& r, const GroundLook& look) {
  lots(k, 8, look);
  // Yellow lines round every lot.
  for (const Site& s : sites_of(8)) {
    // This half-width is fixed and does not follow the site's scale: at scale 1 the line runs 6
    // units outside the lot.
    const double e = 46;
    k.move(k.at(s.u - e, s.v - e, 0));
    k.line(k.at(s.u + e, s.v - e, 0));
    k.line(k.at(s.u + e, s.v + e, 0));
    k.line(k.at(s.u - e, s.v + e, 0));
    cairo_close_path(k.cr);
    k.stroke(rgb(palette::kHazard), 1.8, 0.9);
  }
  // Chain-link fences all round: tall at the back, low at the front.
  const Rgb post = rgb(0x9AA0AC);
  for (auto [a, b] : {std::pair<V3, V3>{{r.u0 + 6, r.v1 - 6, 0}, {r.u0 + 6, r.v0 + 6, 0}},
                      {{r.u0 + 6, r.v0 + 6, 0}, {r.u1 - 6, r.v0 + 6, 0}}}) {
    // Adding 1/24 repeatedly may end slightly above 1, so the limit of 1.001 makes sure the last
    // of the 25 posts is placed.
    for (double t = 0; t <= 1.001; t += 1.0 / 24) {
      V3 p{a.u + (b.u - a.u) * t, a.v + (b.v - a.v) * t, 0};
      k.post(p.u, p.v, 0, 26, 1.6, post);
    }
    // The wires sit at heights 2, 6, 10 and so on up to 26; the top one is then drawn again,
    // thicker, as the rail.
    for (double h = 2; h <= 26; h += 4) {
      k.move(k.at(a.u, a.v, h));
      k.line(k.at(b.u, b.v, h));
      k.stroke(post, 0.6, 0.6);
    }
    k.move(k.at(a.u, a.v, 26));
    k.line(k.at(b.u, b.v, 26));
    k.stroke(post, 1.2);
  }
  fence(k, {r.u0 + 8, r.v1 - 6, 0}, {r.u1 - 6, r.v1 - 6, 0}, 8, 24, post);
  fence(k, {r.u1 - 6, r.v1 - 6, 0}, {r.u1 - 6, r.v0 + 8, 0}, 8, 24, post);
  // Warning signs at the corners.
  for (V3 p : {V3{r.u0 + 16, r.v0 + 16, 0}, V3{r.u1 - 20, r.v0 + 16, 0}, V3{r.u0 + 16, r.v1 - 20, 0}}) {
    k.post(p.u, p.v, 0, 20, 1.4, post);
    P c = k.at(p.u, p.v, 24);
    // The triangle is laid out in picture coordinates, where y grows downwards, so it faces the
    // viewer whichever edge the post is on.
    k.poly({{c.x, c.y - 6}, {c.x + 6, c.y + 4}, {c.x - 6, c.y + 4}});
    k.fill_keep(rgb(palette::kHazard));
    k.stroke(rgb(0x3A3A44), 0.8);
  }
}

void island(const Kit& k, const LandRect&, const GroundLook& look) {
  lots(k, 9, look);
  const std::vector<Site> sites = sites_of(9);
  // Sandy paths between neighbouring sites.
  for (std::size_t i = 0; i + 1 < sites.size(); ++i) {
    const Site& a = sites[i];
    const Site& b = sites[i + 1];
    // Sites are joined in list order, and the limit skips the jumps between separate groups: an
    // offset of (100, 100) is about 141 and gets a path, (110, 110) is about 156 and does not.
    if (std::hypot(a.u - b.u, a.v - b.v) < 150)
      strip(k, {a.u, a.v, 0}, {b.u, b.v, 0}, 10, lit(look.lot, 0.3));
  }
  // The jetty from the beach out to the mooring's landing stage.
  const V3 m = mooring();
  const V3 from{m.u + 26, m.v - 130, 0}, to{m.u + 26, m.v - 44, 0};
  strip(k, from, to, 14, rgb(0xC9A27A));
  // A step of 0.125 is exact in binary, so t reaches 1 and there are nine pairs of posts. They
  // stand 7 units to each side, on the edges of the 14 wide planking.
  for (double t = 0; t <= 1; t += 0.125) {
    V3 p{from.u, from.v + (to.v - from.v) * t, 0};
    k.post(p.u - 7, p.v, -6, 2, 1.6, rgb(0x8C6A4E));
    k.post(p.u + 7, p.v, -6, 2, 1.6, rgb(0x8C6A4E));
  }
  // Palms along the shore, away from the lots.
  Rng rng(30);
  // Hand-placed spots, each shifted by 20 in both directions when drawn. They do not follow the
  // land rectangle or the sites, so moving a lot means checking them again.
  const double shore[][2] = {{-300, -60}, {-240, -170}, {-120, -175}, {20, -160}, {200, -150},
                             {240, 20},   {245, 120},   {-100, 90},   {-300, 110}};
  for (const auto& s : shore) palm(k, s[0] + 20, s[1] + 20, rng.range(1.3, 1.7), rng.range(-1, 1));
  for (int i = 0; i < 5; ++i)
    rock(k, rng.range(-280, 280), rng.range(250, 320), rng.range(6, 10), rgb(0xA9A39A),
         static_cast<std::uint32_t>(i + 40));
}

}  // namespace

// The same type selects the rectangle, the colours and the layout, but each layout passes its own
// literal number to lots or sites_of. A new case must keep those numbers in step.
runtime::Image draw_roads(int type, double resolution) {
  const SheetGeometry& s = kRoadSheet;
  Raster raster(s.width, s.height, resolution);
  Kit k = land_kit(raster.cr(), s);
  const LandRect r = land_of(type);
  const GroundLook look = look_of(type);
  switch (type) {
    case 1:
      desert(k, r, look);
      break;
    case 2:
      tropical(k, r, look);
      break;
    case 3:
      mountain(k, r, look);
      break;
    case 4:
      arctic(k, r, look);
      break;
    case 5:
      rocky(k, r, look);
      break;
    case 6:
      farm(k, r, look);
      break;
    case 7:
      gold(k, r, look);
      break;
    case 8:
      test_site(k, r, look);
      break;
    case 9:
      island(k, r, look);
      break;
    default:
      woody(k, r, look);
      break;
  }
  return raster.take();
}

}  // namespace presentation::art
