// Island buildings: the rum fermenter barrel, the copper rum tanks, the steel vault and the giant skull rock.
#include <cmath>
#include <vector>

#include "presentation/art/building_parts.h"
#include "presentation/art/estate_art.h"
#include "presentation/palette.h"

namespace presentation::art {

namespace {

using namespace palette;

// Paints four buildings through a Kit, one Layer per call: the body branch lays down the shadow
// and the main mass, and the other branch adds what goes on top. Cairo paints over whatever is
// already there, so statement order is depth order, and parts with small u and v generally come
// before those nearer the viewer. Shapes are given in u, v and height, except where a point from
// k.at is reused as x and y in picture space. The table at the end ties a sprite to its function
// and extents, and island_estates hands that table out.
constexpr double kPi = 3.14159265358979323846;

// A barrel standing on end: staves bulging between iron hoops.
void barrel(const Kit& k, double u, double v, double r, double h0, double h1, Rgb wood) {
  std::vector<P> prof;
  // Eleven height and radius pairs follow a half sine, so the radius is 0.86 r at both ends and r
  // in the middle. With r = 19 that is 16.34 at the rims and 19 at half height.
  for (int i = 0; i <= 10; ++i) {
    double t = i / 10.0;
    prof.push_back({h0 + (h1 - h0) * t, r * (0.86 + 0.14 * std::sin(t * kPi))});
  }
  k.lathe(u, v, prof, wood);
  for (int i = 0; i < 8; ++i) {
    // The eight angles run from about -34 to 124 degrees, the half circle where cos + sin is
    // positive. That is the side facing the viewer, so no stave seam is drawn on the hidden back.
    double a = -kPi / 4 + (i + 0.5) * kPi / 8;
    k.move(k.at(u + std::cos(a) * r * 0.86, v + std::sin(a) * r * 0.86, h0 + 1));
    k.line(k.at(u + std::cos(a) * r, v + std::sin(a) * r, (h0 + h1) / 2));
    k.line(k.at(u + std::cos(a) * r * 0.86, v + std::sin(a) * r * 0.86, h1 - 1));
    k.stroke(shade(wood, 0.35), 0.6, 0.6);
  }
  for (double t : {0.12, 0.34, 0.66, 0.88}) {
    // This repeats the profile formula, so a hoop follows the bulge, and the extra 0.3 keeps it
    // just outside the wood. A change to the curve above has to be made here too.
    double rr = r * (0.86 + 0.14 * std::sin(t * kPi)) + 0.3;
    k.ring(u, v, rr, h0 + (h1 - h0) * t, rgb(0x6E6A72), 1.6);
  }
}

void fermenter(const Kit& k, Layer layer) {
  const Rgb wood = rgb(kRum), copper = rgb(kCopper);
  if (layer == Layer::body) {
    k.shadow_disc(-4, -4, 26);
    k.box({-24, 16, -24, 16, 0, 7}, mat(kWood));
    for (double u = -20; u < 16; u += 8) {
      k.move(k.at(u, 16, 7));
      k.line(k.at(u, 16, 0));
      k.stroke(shade(rgb(kWood), 0.5), 0.7);
    }
    barrel(k, -4, -4, 19, 7, 80, wood);
    // The tap near the bottom and small barrels waiting by the stand.
    k.box({6, 14, 12, 15, 18, 21}, mat(rgb(kBrass)));
    k.box({12, 14, 13, 15, 14, 18}, mat(rgb(kBrass)));
    barrel(k, 22, 10, 7, 0, 14, lit(wood, 0.1));
    barrel(k, 10, 24, 6, 0, 12, lit(wood, 0.1));
  } else {
    // A copper still head and its coil.
    k.dome(-4, -4, 9, 80, 7, copper);
    // The pipe starts at 86, one unit below the crown of the dome at 80 + 7, so no gap shows
    // between them.
    k.cylinder(-4, -4, 2.5, 86, 100, copper);
    k.move(k.at(-4, -4, 99));
    k.line(k.at(8, -4, 99));
    k.line(k.at(14, -4, 86));
    k.stroke(shade(copper, 0.2), 2.2);
  }
}

void rum_tanks(const Kit& k, Layer layer) {
  const Rgb copper = rgb(kCopper), wood = rgb(kWood), brass = rgb(kBrass);
  if (layer == Layer::body) {
    k.shadow(-28, 28, -24, 24);
    k.box({-28, 28, -24, 24, 0, 4}, mat(rgb(0xD8CFC0)));
    k.cylinder(-12, -10, 13, 4, 74, copper, false);
    // The seams use radius 13.2 on a tank of 13, which puts them slightly outside the copper.
    for (double h : {20.0, 44.0, 66.0}) k.ring(-12, -10, 13.2, h, shade(copper, 0.4), 1.2);
    k.box({6, 27, -22, -4, 4, 30}, mat(wood));
    board_lines(k, 6, 27, -22, -4, 4, 30, 4, wood);
    k.cylinder(14, 10, 10, 4, 52, lit(copper, 0.1), false);
    for (double h : {16.0, 36.0}) k.ring(14, 10, 10.2, h, shade(copper, 0.4), 1.2);
    // Gauges and a valve wheel.
    P g = k.at(14 + 7, 10 + 7, 30);
    // The offset of 7 in both u and v is 9.9 from the axis of a tank of radius 10, so the gauge
    // sits on the wall at the point facing the viewer. It is drawn in picture space and stays a
    // true circle.
    k.plain();
    cairo_new_path(k.cr);
    cairo_arc(k.cr, g.x, g.y, 2.6, 0, 2 * kPi);
    k.fill_keep(rgb(kPlaster));
    k.stroke(brass, 0.9);
  } else {
    k.dome(-12, -10, 13, 74, 10, copper);
    k.dome(14, 10, 10, 52, 8, lit(copper, 0.1));
    k.gable_u(6, 27, -22, -4, 30, 40, mat(kTerracotta), mat(wood), 2, 1.5);
    // A pipe bridging the two tanks.
    k.move(k.at(-12, -10, 84));
    // The pipe leaves the tall tank at its crown, 74 + 10 = 84, and ends at 60, which is 52 + 8,
    // the crown of the small one. Changing a tank or dome height means moving these ends as well.
    k.line(k.at(-12, -10, 92));
    k.line(k.at(14, 10, 70));
    k.line(k.at(14, 10, 60));
    k.stroke(brass, 2.4);
    k.cylinder(-12, -10, 2, 84, 96, brass);
  }
}

void safe_vault(const Kit& k, Layer layer) {
  const Rgb steel = rgb(0xCBD3DE), gold = rgb(kGold), stone = rgb(0xD6CDBD);
  const double s = 24, top = 92;
  if (layer == Layer::body) {
    k.shadow(-s - 2, s + 2, -s - 2, s + 2);
    k.box({-s - 3, s + 3, -s - 3, s + 3, 0, 7}, mat(stone));
    k.box({-s, s, -s, s, 7, top - 6}, mat(steel));
    // Rivets along the edges.
    for (double h = 12; h < top - 8; h += 8) {
      for (P p : {k.at(s - 2, s, h), k.at(-s + 2, s, h), k.at(s, -s + 2, h)}) {
        k.plain();
        cairo_new_path(k.cr);
        cairo_arc(k.cr, p.x, p.y, 0.9, 0, 2 * kPi);
        k.fill(shade(steel, 0.45));
      }
    }
    // The round door with bolts, a spoked wheel and a dial.
    const double hc = 44;
    // On this plane the cairo coordinates are u and height at v = s. The plane is set again before
    // each shape, while fill_keep leaves the outline in place for the stroke that follows it.
    k.on_left(s);
    cairo_arc(k.cr, 0, hc, 19, 0, 2 * kPi);
    k.fill_keep(shade(steel, 0.15));
    k.stroke(shade(steel, 0.5), 1.4);
    k.on_left(s);
    cairo_arc(k.cr, 0, hc, 15.5, 0, 2 * kPi);
    k.stroke(gold, 1.6);
    for (int i = 0; i < 8; ++i) {
      double a = i * kPi / 4;
      k.on_left(s);
      // Radius 17.3 centres the bolts between the gold ring at 15.5 and the door edge at 19.
      cairo_arc(k.cr, std::cos(a) * 17.3, hc + std::sin(a) * 17.3, 1.1, 0, 2 * kPi);
      k.fill(shade(steel, 0.5));
    }
    for (int i = 0; i < 3; ++i) {
      double a = i * kPi / 3 + 0.3;
      k.on_left(s);
      cairo_move_to(k.cr, std::cos(a) * 9, hc + std::sin(a) * 9);
      cairo_line_to(k.cr, -std::cos(a) * 9, hc - std::sin(a) * 9);
      k.stroke(gold, 1.8);
    }
    k.on_left(s);
    cairo_arc(k.cr, 0, hc, 3.2, 0, 2 * kPi);
    k.fill(gold);
    k.on_right(s);
    cairo_arc(k.cr, 0, 50, 5, 0, 2 * kPi);
    k.fill_keep(shade(steel, 0.3));
    k.stroke(shade(gold, 0.3), 1.2);
  } else {
    k.box({-s - 1.5, s + 1.5, -s - 1.5, s + 1.5, top - 6, top}, mat(lit(steel, 0.1)));
    // The gold band is 0.1 wider than the lid on each side and is painted after it, so it lies on
    // the lid's faces.
    k.sides({-s - 1.6, s + 1.6, -s - 1.6, s + 1.6, top - 4, top - 2.5}, mat(gold));
  }
}

void skull_island(const Kit& k, Layer layer) {
  const Rgb bone = rgb(kBone), rock = rgb(0xB9B2A6), dark = rgb(0x3E3A48);
  if (layer == Layer::body) {
    k.shadow(-30, 30, -30, 30);
    // Boulders around the foot, back ones first.
    k.ball(-22, -18, 8, 10, rock);
    k.ball(16, -24, 7, 9, rock);
    k.dome(0, 0, 29, 0, 22, rock);
    k.ball(24, 8, 6, 8, shade(rock, 0.1));
    k.ball(-24, 18, 6, 9, rock);
  } else {
    // The skull faces the viewer; drawn in picture space over its rock.
    const P c = k.at(-2, -2, 0);
    // Picture y grows downward, so subtracting 20 lifts the skull. Heights below are written as cy
    // minus something for the same reason.
    const double cx = c.x, cy = c.y - 20;
    cairo_t* cr = k.cr;
    k.plain();
    cairo_new_path(cr);
    // The outline starts at the left jaw, climbs over the crown and comes back along the chin to
    // the same point. The x offsets mirror each other around cx, so an edit on one side needs its
    // twin on the other.
    cairo_move_to(cr, cx - 22, cy + 4);
    cairo_curve_to(cr, cx - 30, cy - 8, cx - 36, cy - 18, cx - 38, cy - 34);
    cairo_curve_to(cr, cx - 52, cy - 60, cx - 40, cy - 96, cx, cy - 98);
    cairo_curve_to(cr, cx + 40, cy - 96, cx + 52, cy - 60, cx + 38, cy - 34);
    cairo_curve_to(cr, cx + 36, cy - 18, cx + 30, cy - 8, cx + 22, cy + 4);
    cairo_curve_to(cr, cx + 14, cy + 12, cx - 14, cy + 12, cx - 22, cy + 4);
    cairo_close_path(cr);
    // The inner circle lies up and to the left of the outer one, which puts the highlight there
    // and the dark rim at the lower right.
    cairo_pattern_t* g = cairo_pattern_create_radial(cx - 16, cy - 70, 4, cx - 6, cy - 48, 72);
    Rgb hi = lit(bone, 0.5), lo = shade(bone, 0.4);
    cairo_pattern_add_color_stop_rgb(g, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(g, 0.55, bone.r, bone.g, bone.b);
    cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the source, so this releases the one from the create
    // call.
    cairo_pattern_destroy(g);
    k.stroke(shade(bone, 0.6), 0.9, 0.6);
    // Eye sockets, nose, teeth and a crack.
    for (double s : {-1.0, 1.0}) {
      cairo_new_path(cr);
      // The unit circle becomes a 12.5 by 10 ellipse under the temporary transform. Restoring
      // before the fill keeps the scale from leaking into later drawing, and multiplying the angle
      // by s tilts both outer corners downward.
      cairo_save(cr);
      cairo_translate(cr, cx + s * 17, cy - 46);
      cairo_rotate(cr, s * 0.3);
      cairo_scale(cr, 12.5, 10);
      cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
      cairo_restore(cr);
      k.fill(dark);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy - 36);
    cairo_line_to(cr, cx - 5, cy - 24);
    cairo_line_to(cr, cx + 5, cy - 24);
    cairo_close_path(cr);
    k.fill(dark);
    cairo_new_path(cr);
    cairo_rectangle(cr, cx - 17, cy - 16, 34, 12);
    k.fill(dark);
    for (int i = 0; i < 6; ++i) {
      cairo_new_path(cr);
      // Teeth are 4.4 wide at a pitch of 5.5, leaving gaps of 1.1. The six columns span -16 to
      // 15.9 and so stay inside the mouth, which spans -17 to 17.
      cairo_rectangle(cr, cx - 16 + i * 5.5, cy - 15.5, 4.4, 5.2);
      cairo_rectangle(cr, cx - 16 + i * 5.5, cy - 9.8, 4.4, 5.2);
      k.fill(lit(bone, 0.2));
    }
    cairo_new_path(cr);
    cairo_move_to(cr, cx + 8, cy - 97);
    cairo_line_to(cr, cx + 4, cy - 90);
    cairo_line_to(cr, cx + 10, cy - 84);
    cairo_line_to(cr, cx + 6, cy - 72);
    k.stroke(shade(bone, 0.6), 1);
    // Palm fronds on the crown.
    const Rgb leaf = rgb(kLeafDeep);
    for (double a : {-2.5, -1.9, -1.2, -0.6}) {
      cairo_new_path(cr);
      cairo_move_to(cr, cx + 20, cy - 90);
      // The angles have negative sines, so the fronds rise first, and the final + 6 drops their
      // tips below the root. For a = -1.9 the tip ends about 2.2 lower than it began.
      cairo_curve_to(cr, cx + 20 + std::cos(a) * 10, cy - 90 + std::sin(a) * 14, cx + 20 + std::cos(a) * 22,
                     cy - 90 + std::sin(a) * 10, cx + 20 + std::cos(a) * 26, cy - 90 + std::sin(a) * 4 + 6);
      k.stroke(leaf, 3);
    }
    k.move({cx + 20, cy - 90});
    k.line({cx + 16, cy - 84});
    k.stroke(rgb(0xA07850), 2.5);
  }
}

// The six numbers are the u, v and height ranges of the main mass. The fermenter's -23 to 15 is
// the barrel at -4 with radius 19, and 80 is the barrel's top, so they must follow changes in the
// drawing.
const EstateArt kIsland[] = {
    {Sprite::fermenter, fermenter, {-23, 15, -23, 15, 0, 80}},
    {Sprite::rum_tanks, rum_tanks, {-28, 28, -24, 24, 0, 74}},
    {Sprite::safe_vault, safe_vault, {-27, 27, -27, 27, 0, 86}},
    {Sprite::skull_island, skull_island, {-29, 29, -29, 29, 0, 0}, Rise::plain},
};

}  // namespace

// The span points into an array with static storage, so callers may keep it for the whole run of
// the program.
std::span<const EstateArt> island_estates() {
  return kIsland;
}

}  // namespace presentation::art
