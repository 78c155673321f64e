// Gold mine buildings: the two-story frontier house, the gold factory with its chimney, and the four
// monuments: a coin, a rising arrow, a pickaxe and a permit token, each on a marble plinth.
#include <cmath>

#include "presentation/art/building_parts.h"
#include "presentation/art/estate_art.h"
#include "presentation/palette.h"

namespace presentation::art {

namespace {

using namespace palette;

constexpr double kPi = 3.14159265358979323846;

void two_stories(const Kit& k, Layer layer) {
  const Rgb wood = rgb(0xE2B98A), trim = rgb(kPlaster), roof = rgb(0xB07A55), glass = rgb(kWindowLit);
  const Mat m = mat(wood);
  // The outer walls of the house. The balcony adds 8 in front of v1, which the shadow includes and
  // the box in kGold leaves out.
  const double u0 = -24, u1 = 24, v0 = -20, v1 = 18;
  if (layer == Layer::body) {
    k.shadow(u0, u1, v0, v1 + 8);
    k.box({u0, u1, v0, v1, 0, 60}, m);
    // Clapboard courses.
    for (double h = 4; h < 60; h += 4) {
      // One line follows a board across the front and around the near corner along the right wall,
      // so the courses meet there.
      k.move(k.at(u0, v1, h));
      k.line(k.at(u1, v1, h));
      k.line(k.at(u1, v0, h));
      k.stroke(shade(wood, 0.4), 0.6, 0.6);
    }
    window_row_left(k, v1, u0 + 2, u1 - 2, 3, 38, 52, glass, trim);
    window_row_left(k, v1, 2, u1 - 2, 1, 8, 22, glass, trim);
    door_left(k, v1, -14, -4, 0, 22, rgb(0x8C5A3C));
    window_row_right(k, u1, v0 + 2, v1 - 2, 2, 38, 52, glass, trim);
    window_row_right(k, u1, v0 + 2, v1 - 2, 2, 8, 22, glass, trim);
    // The balcony along the front, on posts.
    for (double u : {u0 + 1, 0.0, u1 - 1}) k.post(u, v1 + 7, 0, 29, 1.6, trim);
    k.box({u0, u1, v1, v1 + 8, 29, 31}, mat(kWood));
    // Twelve balusters stand on the deck's top at 31 and end at 36, where the handrail runs.
    // Supports, deck, balusters and rail are painted in that order, each over the one before.
    for (double u = u0 + 2; u < u1; u += 4) k.post(u, v1 + 7.5, 31, 36, 0.9, trim);
    k.move(k.at(u0, v1 + 7.5, 36));
    k.line(k.at(u1, v1 + 7.5, 36));
    k.stroke(trim, 1.3);
  } else {
    // The roof ends 6 behind the front wall and its ridge is at 76. The false front, painted next,
    // is 78 high and 84 in the middle, so it stands taller than the ridge.
    k.gable_u(u0, u1, v0, v1 - 6, 60, 76, mat(roof), m, 2, 2);
    // The tall false front that faces the street.
    k.poly({k.at(u0 - 1, v1, 60), k.at(u1 + 1, v1, 60), k.at(u1 + 1, v1, 78), k.at(8, v1, 78),
            k.at(8, v1, 84), k.at(-8, v1, 84), k.at(-8, v1, 78), k.at(u0 - 1, v1, 78)});
    k.edged(lit(wood, 0.1), shade(wood, 0.6));
    k.on_left(v1);
    cairo_rectangle(k.cr, -13, 64, 26, 9);
    k.fill_keep(rgb(kGold));
    k.stroke(shade(rgb(kGold), 0.5), 0.8);
    k.box({u0 - 2, u1 + 2, v1 - 1, v1 + 1, 78, 80}, mat(trim));
  }
}

void gold_factory(const Kit& k, Layer layer) {
  const Rgb brick = rgb(kBrick), glass = rgb(kGlass), gold = rgb(kGold);
  const Mat m = mat(brick);
  if (layer == Layer::body) {
    k.shadow(-29, 29, -23, 23);
    k.shadow_disc(20, -14, 9);
    // The chimney stands behind the hall, so its shaft and bands come before the walls. Its collar
    // and smoke wait for the other layer.
    k.cylinder(20, -14, 7, 0, 118, brick, false);
    for (double h : {30.0, 70.0, 110.0}) k.cylinder(20, -14, 7.8, h, h + 3, shade(brick, 0.2), false);
    k.box({-29, 12, -23, 23, 0, 44}, m);
    window_row_left(k, 23, -26, 9, 4, 14, 32, glass, lit(brick, 0.4));
    window_row_right(k, 12, -20, 20, 3, 14, 32, glass, lit(brick, 0.4));
    // Gold bars stacked by the door.
    for (int i = 0; i < 3; ++i) k.box({16 + i * 4.5, 19.5 + i * 4.5, 16, 24, 0, 4}, mat(gold));
    // The upper bars are shifted by 2, about half the pitch of 4.5, so they rest across the gaps
    // of the lower row.
    for (int i = 0; i < 2; ++i) k.box({18 + i * 4.5, 21.5 + i * 4.5, 17, 23, 4, 8}, mat(gold));
  } else {
    // A sawtooth roof of three glazed teeth, then the chimney's top and its smoke.
    for (int i = 0; i < 3; ++i) {
      // The hall is 41 wide, which makes a tooth about 13.67 and ends the third exactly at u = 12.
      // The decimal point matters: whole-number division would give 13 and leave the roof short.
      double a = -29 + i * 41.0 / 3, b = a + 41.0 / 3;
      k.facet({{a, -23, 44}, {a, 23, 44}, {b, 23, 58}, {b, -23, 58}}, rgb(0xA98A7A));
      // The glass is the upright side at b, and the triangle after it closes the tooth's end in
      // the wall's own colour. Going up in u lets a tooth cover the low part of the glass behind
      // it.
      k.poly({k.at(b, 23, 44), k.at(b, -23, 44), k.at(b, -23, 58), k.at(b, 23, 58)});
      k.edged(shade(glass, 0.25), shade(glass, 0.7));
      k.poly({k.at(a, 23, 44), k.at(b, 23, 44), k.at(b, 23, 58)});
      k.edged(m.left, m.edge);
    }
    k.cylinder(20, -14, 8.5, 118, 124, shade(brick, 0.3), true);
    smoke(k, 20, -14, 128, 0.7);
  }
}

// Base, shaft and cap are stacked to end at top: for 30 they cover 0 to 5, 5 to 27 and 27 to 30.
// The plaque reaches h = 17 on the shaft, so top must be at least 20 for it to fit below the cap.
void plinth(const Kit& k, double top) {
  const Rgb marble = rgb(0xF3EFE6);
  k.shadow(-22, 22, -22, 22);
  k.box({-22, 22, -22, 22, 0, 5}, mat(shade(marble, 0.08)));
  k.box({-17, 17, -17, 17, 5, top - 3}, mat(marble));
  k.box({-19, 19, -19, 19, top - 3, top}, mat(marble));
  k.on_left(17);
  cairo_rectangle(k.cr, -8, 10, 16, 7);
  k.fill(rgb(kGold));
}

// The monuments build upward from this height. Their rows in kGold repeat it as a literal 30, so
// the two must change together.
constexpr double kPlinth = 30;

void mo_money(const Kit& k, Layer layer) {
  const Rgb gold = rgb(kGold);
  // The body layer is the plinth alone. Returning the void call ends the function here, so the
  // monument is drawn for the other layer; the next three monuments do the same.
  if (layer == Layer::body) return plinth(k, kPlinth);
  // A standing coin facing the left, with its rim and a dollar sign.
  const double hc = kPlinth + 26, r = 24, v = 2;
  k.on_left(v - 4);
  cairo_arc(k.cr, 0, hc, r, 0, 2 * kPi);
  k.fill(shade(gold, 0.4));
  // Thickness comes from five dark discs one unit apart, from v = -2 to 2. Painted back to front,
  // they merge into a solid edge behind the bright face.
  for (double d = -4; d <= 0; d += 1) {
    k.on_left(v + d);
    cairo_arc(k.cr, 0, hc, r, 0, 2 * kPi);
    k.fill(shade(gold, 0.25));
  }
  k.on_left(v);
  cairo_arc(k.cr, 0, hc, r, 0, 2 * kPi);
  k.fill_keep(gold);
  k.stroke(shade(gold, 0.5), 0.8);
  k.on_left(v);
  cairo_arc(k.cr, 0, hc, r - 4, 0, 2 * kPi);
  k.stroke(shade(gold, 0.35), 1.2);
  k.on_left(v);
  cairo_move_to(k.cr, 7, hc + 9);
  // Three curves form the S, each starting where the last one ended, with heights measured from
  // the coin's centre. The later move starts the upright bar, and one stroke draws both.
  cairo_curve_to(k.cr, 3, hc + 13, -8, hc + 12, -8, hc + 5);
  cairo_curve_to(k.cr, -8, hc - 1, 8, hc + 1, 8, hc - 5);
  cairo_curve_to(k.cr, 8, hc - 12, -4, hc - 13, -8, hc - 9);
  cairo_move_to(k.cr, 0, hc + 15);
  cairo_line_to(k.cr, 0, hc - 15);
  k.stroke(shade(gold, 0.45), 3);
}

void mo_trade(const Kit& k, Layer layer) {
  const Rgb gold = rgb(kGold), green = rgb(0x7CCB6A);
  if (layer == Layer::body) return plinth(k, kPlinth);
  // A zigzag arrow climbing to the upper right, cast in gold with a green face.
  const double pts[][2] = {{-16, 2}, {-6, 16}, {2, 8}, {14, 30}};
  k.cylinder(-1, -1, 4.5, kPlinth, kPlinth + 30, shade(gold, 0.15));
  // Draws the zigzag on the plane at v. Since new_path leaves no current point, the first
  // cairo_line_to acts as a move. Point heights are stretched by 1.6 and raised 6 above the
  // plinth.
  auto path = [&](double v) {
    k.on_left(v);
    cairo_new_path(k.cr);
    for (int i = 0; i < 4; ++i) cairo_line_to(k.cr, pts[i][0], kPlinth + 6 + pts[i][1] * 1.6);
  };
  for (double d = -4; d < 0; d += 1) {
    path(d);
    k.stroke(shade(gold, 0.3), 6);
  }
  path(0);
  k.stroke(gold, 6);
  path(0.2);
  k.stroke(green, 2.4);
  // These repeat the last point of pts, u = 14 and h = 36 + 48 = 84, so the arrowhead sits on the
  // end of the shaft. Change both together.
  const double tip_u = 14, tip_h = kPlinth + 6 + 30 * 1.6;
  for (double d = -4; d <= 0; d += 1) {
    k.on_left(d);
    cairo_move_to(k.cr, tip_u + 5, tip_h + 7);
    cairo_line_to(k.cr, tip_u - 9, tip_h + 4);
    cairo_line_to(k.cr, tip_u + 1, tip_h - 9);
    cairo_close_path(k.cr);
    k.fill(d < 0 ? shade(gold, 0.3) : gold);
  }
}

void mo_miner(const Kit& k, Layer layer) {
  const Rgb gold = rgb(kGold), steel = rgb(kSteel), wood = rgb(kWood);
  if (layer == Layer::body) return plinth(k, kPlinth);
  // A pickaxe standing on its head, handle up, cast in bronze-gold with a steel pick.
  const double base = kPlinth;
  k.box({-6, 6, -6, 6, base, base + 6}, mat(gold));
  // Three dark slices and a bright one in front give the handle depth. It leans from u = -2 on the
  // gold block to u = 5 at its top, 70 higher.
  for (double d = -3; d <= 0; d += 1) {
    k.on_left(d);
    cairo_move_to(k.cr, -2, base + 6);
    cairo_line_to(k.cr, 5, base + 76);
    k.stroke(d < 0 ? shade(wood, 0.3) : wood, 9);
  }
  for (double d = -4; d <= 0; d += 1) {
    k.on_left(d);
    cairo_new_path(k.cr);
    cairo_move_to(k.cr, -28, base + 56);
    // The upper curve runs from the left point to the right one and the lower curve comes back, so
    // the pick is thick in the middle and sharp at both ends.
    cairo_curve_to(k.cr, -14, base + 72, 16, base + 76, 32, base + 62);
    cairo_curve_to(k.cr, 16, base + 68, -10, base + 66, -28, base + 56);
    cairo_close_path(k.cr);
    k.fill(d < 0 ? shade(steel, 0.35) : steel);
  }
  k.on_left(0);
  cairo_rectangle(k.cr, 0, base + 62, 10, 10);
  k.fill_keep(gold);
  k.stroke(shade(gold, 0.5), 0.8);
}

void mo_permit(const Kit& k, Layer layer) {
  const Rgb gold = rgb(kGold), green = rgb(kOwned), ribbon = rgb(kFlagRed);
  if (layer == Layer::body) return plinth(k, kPlinth);
  // The medal's lower edge is at hc - r = 42, the top of the gold stand, and the ribbon's lowest
  // points at hc - 32 touch the plinth.
  const double hc = kPlinth + 32, r = 20;
  k.box({-6, 6, -5, 5, kPlinth, kPlinth + 12}, mat(gold));
  // The ribbon tails hang behind the medal.
  for (double s : {-1.0, 1.0}) {
    k.on_left(-2);
    // s mirrors the tail to the other side. Both start at the medal's centre, where the discs
    // painted afterwards cover them.
    cairo_move_to(k.cr, s * 4, hc);
    cairo_line_to(k.cr, s * 14, hc - 30);
    cairo_line_to(k.cr, s * 9, hc - 26);
    cairo_line_to(k.cr, s * 6, hc - 32);
    cairo_line_to(k.cr, -s * 2, hc);
    cairo_close_path(k.cr);
    k.fill(s < 0 ? ribbon : shade(ribbon, 0.2));
  }
  for (double d = -3; d < 0; d += 1) {
    k.on_left(d);
    cairo_arc(k.cr, 0, hc, r, 0, 2 * kPi);
    k.fill(shade(gold, 0.3));
  }
  // A scalloped seal with the permit's check mark.
  k.on_left(0);
  cairo_new_path(k.cr);
  for (int i = 0; i <= 48; ++i) {
    // Points come every 7.5 degrees, with even ones pushed out from 20 to 21.6, which makes 24
    // bumps. Point 48 falls back on point 0 and closes the outline.
    double a = i * 2 * kPi / 48, rr = r + (i % 2 ? 0 : 1.6);
    cairo_line_to(k.cr, std::cos(a) * rr, hc + std::sin(a) * rr);
  }
  cairo_close_path(k.cr);
  k.fill(gold);
  k.on_left(0);
  cairo_arc(k.cr, 0, hc, r - 5, 0, 2 * kPi);
  k.fill_keep(lit(rgb(kPlaster), 0.2));
  k.stroke(shade(gold, 0.4), 1);
  k.on_left(0);
  cairo_move_to(k.cr, -8, hc);
  cairo_line_to(k.cr, -2, hc - 7);
  cairo_line_to(k.cr, 9, hc + 8);
  k.stroke(green, 3.2);
}

// The boxes hold the main mass only: the gold_factory row ends at u = 12, so the chimney at u = 20
// lies outside, and the monument rows cover the plinth's shaft, 17 to either side.
const EstateArt kGold[] = {
    {Sprite::two_stories, two_stories, {-24, 24, -20, 18, 0, 60}},
    {Sprite::gold_factory, gold_factory, {-29, 12, -23, 23, 0, 44}},
    {Sprite::mo_money, mo_money, {-17, 17, -17, 17, 0, 30}},
    {Sprite::mo_trade, mo_trade, {-17, 17, -17, 17, 0, 30}},
    {Sprite::mo_miner, mo_miner, {-17, 17, -17, 17, 0, 30}},
    {Sprite::mo_permit, mo_permit, {-17, 17, -17, 17, 0, 30}},
};

}  // namespace

std::span<const EstateArt> gold_estates() {
  return kGold;
}

}  // namespace presentation::art
