// Dry desert buildings: sandstone hut, house, tower and castle, the pyramid and the wind-driven water pump.
#include <cmath>

#include "presentation/art/building_parts.h"
#include "presentation/art/estate_art.h"
#include "presentation/palette.h"

namespace presentation::art {

namespace {

using namespace palette;

constexpr double kPi = 3.14159265358979323846;

// Shared by the doors of the hut, the house, the gatehouse and the castle, so a change here
// recolours all four.
const Rgb kDoorway = rgb(0x7B5140);

void sand_hut(const Kit& k, Layer layer) {
  const Rgb stone = rgb(kSandstone);
  // s is half the side of the square plan and wall is the height where the other layer takes over.
  // The sand_hut row in kDesert repeats both as literals, 19 and 40.
  const double s = 19, wall = 40;
  if (layer == Layer::body) {
    k.shadow(-s, s, -s, s);
    k.box({-s, s, -s, s, 0, wall}, mat(stone));
    k.arch_left(s, -6, 6, 0, 22, kDoorway);
    k.arch_right(s, -5, 3, 20, 30, rgb(0x8E6450));
    // A cloth over the door and a water jar by the wall.
    k.on_left(s);
    // The cloth spans u from -8 to 8 and starts at h = 22, exactly the top of the door arch, which
    // it overhangs by 2 on both sides.
    cairo_rectangle(k.cr, -8, 22, 16, 3);
    k.fill(rgb(kCoral));
    // The profile pairs are height, then radius: the jar is widest, 4, at h = 3 and narrows to 2
    // below the lip. Its centre is 6 outside the right wall, so 2 units stay free between them.
    k.lathe(s + 6, s - 4, {{0, 2.5}, {3, 4}, {7, 3.5}, {9, 2}, {10, 2.2}}, rgb(kTerracotta));
  } else {
    k.box({-s - 1, s + 1, -s - 1, s + 1, wall, wall + 2}, mat(lit(stone, 0.2)));
    k.dome(0, 0, 15, wall + 2, 22, lit(stone, 0.15));
    // The dome's crown is at wall + 24, so the post starts 2 inside it and carries the ball at its
    // upper end.
    k.post(0, 0, wall + 22, wall + 30, 1.6, rgb(kBrass));
    k.ball(0, 0, wall + 31, 1.8, rgb(kGold));
  }
}

void sand_house(const Kit& k, Layer layer) {
  const Rgb stone = rgb(kSandstone), trim = lit(stone, 0.3);
  const Mat m = mat(stone);
  if (layer == Layer::body) {
    k.shadow(-29, 29, -23, 23);
    k.box({-29, 29, -23, 23, 0, 40}, m);
    window_row_left(k, 23, 4, 28, 2, 18, 30, rgb(kWindowDark), trim);
    k.arch_left(23, -16, -4, 0, 24, kDoorway);
    window_row_right(k, 29, -20, 20, 3, 18, 30, rgb(kWindowDark), trim);
    // Wooden beam ends under the roof line.
    for (double u = -26; u < 29; u += 7) k.box({u, u + 2, 23, 25, 34, 36}, mat(kWood), false);
    // A striped awning over the door.
    k.facet({{-19, 23, 28}, {-1, 23, 28}, {-1, 31, 22}, {-19, 31, 22}}, rgb(kCoral), 0.3);
    // Stripes 3 wide at a pitch of 6 lie on the same slope as the coral sheet and let it show
    // between them. The last starts at u = -4 and ends at -1, flush with the sheet's edge.
    for (double u = -16; u < -1; u += 6)
      k.facet({{u, 23, 28}, {u + 3, 23, 28}, {u + 3, 31, 22}, {u, 31, 22}}, rgb(kCanvas), 0);
  } else {
    k.box({-29, 29, -23, 23, 40, 43}, mat(trim));
    // The upper room covers the back left part of the roof slab and starts on its top at 43. Its
    // two visible faces are v = 0 and u = 2, the planes that the next two arches use.
    k.box({-29, 2, -23, 0, 43, 68}, m);
    k.arch_left(0, -20, -12, 46, 60, rgb(0x8E6450));
    k.arch_right(2, -16, -8, 46, 60, rgb(0x8E6450));
    k.box({-30, 3, -24, 1, 68, 71}, mat(trim));
    crenellate(k, -30, 3, -24, 1, 71, 3.5, mat(trim));
  }
}

void sand_tower(const Kit& k, Layer layer) {
  const Rgb stone = rgb(kSandstone), deep = rgb(kSandstoneDeep);
  const Mat m = mat(stone);
  const double t0 = -21, t1 = 7;  // the tower's square, back left
  if (layer == Layer::body) {
    k.shadow(-21, 29, -21, 25);
    k.box({t0, t1, t0, t1, 0, 112}, m);
    // Windows and stone bands share a pitch of 26, so they keep their spacing up the shaft: a
    // window from 30 to 42 has its band at 48, one from 56 to 68 has it at 74.
    for (double h : {30.0, 56.0, 82.0}) {
      k.arch_left(t1, -10, -4, h, h + 12, rgb(0x6E4A3E));
      k.arch_right(t1, -10, -4, h, h + 12, rgb(0x5E3E36));
    }
    // Bands of darker stone.
    for (double h : {48.0, 74.0, 100.0})
      k.sides({t0 - 0.5, t1 + 0.5, t0 - 0.5, t1 + 0.5, h, h + 2}, mat(deep));
    // The gatehouse in front.
    k.box({-4, 28, 4, 25, 0, 34}, m);
    k.arch_left(25, 4, 18, 0, 22, kDoorway);
    // The gatehouse overlaps the shaft by 3 units in u and v and is nearer the viewer, so it and
    // its cap must be painted after the shaft's windows and bands.
    k.box({-5, 29, 3, 26, 34, 36}, mat(lit(stone, 0.25)));
    crenellate(k, -5, 29, 3, 26, 36, 3.5, mat(lit(stone, 0.25)));
  } else {
    k.box({t0 - 2, t1 + 2, t0 - 2, t1 + 2, 112, 116}, mat(lit(stone, 0.2)));
    crenellate(k, t0 - 2, t1 + 2, t0 - 2, t1 + 2, 116, 4.5, mat(lit(stone, 0.2)));
    k.post(-7, -7, 116, 140, 1.8, rgb(kWood));
    pennant(k, -7, -7, 140, 14, rgb(kCoral));
  }
}

void sand_castle(const Kit& k, Layer layer) {
  const Rgb stone = rgb(kSandstone);
  const Mat m = mat(stone), top = mat(lit(stone, 0.22));
  const double s = 27, wall = 38, tower = 60, r = 8.5;
  if (layer == Layer::body) {
    k.shadow(-s - 4, s + 4, -s - 4, s + 4);
    // Paints one whole corner tower, up to its battlements, so the caller can slot towers between
    // the walls in depth order.
    auto tower_at = [&](double u, double v) {
      k.cylinder(u, v, r, 0, tower, stone, false);
      k.arch_left(v + r * 0.7, u - 1.5, u + 1.5, 36, 46, rgb(0x6E4A3E));
      k.cylinder(u, v, r + 1.5, tower, tower + 3, lit(stone, 0.2));
      crenellate_round(k, u, v, r + 1.5, tower + 3, 4, lit(stone, 0.2));
    };
    // From here the castle is painted back to front: rear tower, rear walls, keep, the two side
    // towers, front walls with the gate, and last the near tower. Moving one of these would let a
    // far part cover a near one.
    tower_at(-s, -s);
    k.box({-s, s, -s, -s + 4, 0, wall}, m);
    k.box({-s, -s + 4, -s, s, 0, wall}, m);
    // The keep in the middle of the yard.
    k.box({-12, 12, -12, 12, 0, 84}, m);
    k.arch_left(12, -4, 4, 58, 70, rgb(0x6E4A3E));
    k.arch_right(12, -4, 4, 58, 70, rgb(0x5E3E36));
    k.box({-13, 13, -13, 13, 84, 87}, top);
    crenellate(k, -13, 13, -13, 13, 87, 4, top);
    tower_at(-s, s);
    tower_at(s, -s);
    k.box({-s, s, s - 4, s, 0, wall}, m);
    k.box({s - 4, s, -s, s, 0, wall}, m);
    crenellate(k, -s, s, s - 4, s, wall, 4, top);
    crenellate(k, s - 4, s, -s, s, wall, 4, top);
    k.arch_left(s, -7, 7, 0, 24, kDoorway);
    k.on_left(s);
    // Five bars at u = -5, -2.5, 0, 2.5 and 5 stay inside the gate opening of -7 to 7. The move
    // before a bar starts a separate line, so one stroke draws them unjoined.
    for (double u = -5; u <= 5; u += 2.5) {
      cairo_move_to(k.cr, u, 0);
      cairo_line_to(k.cr, u, 20);
    }
    k.stroke(rgb(0x4A3A36), 0.8);
    tower_at(s, s);
  } else {
    k.post(0, 0, 87, 118, 2, rgb(kWood));
    pennant(k, 0, 0, 118, 17, rgb(kCoral));
    // The pole starts at 67: the tower's 60, plus 3 for its rim and 4 for the battlements.
    k.post(s, s, tower + 7, tower + 22, 1.4, rgb(kWood));
    pennant(k, s, s, tower + 22, 9, rgb(kGold));
  }
}

void pyramid(const Kit& k, Layer layer) {
  const Rgb stone = rgb(0xF1D29A);
  const double s = 31, apex = 120, cap = 100;
  // Half the width of the pyramid at height h, falling in a straight line from 31 at the ground to
  // 0 at the apex. At the cap, h = 100, it is 31 / 6, about 5.2. Points built from it lie exactly
  // on the sloping faces.
  auto at_h = [&](double h) { return s * (1 - h / apex); };
  if (layer == Layer::body) {
    k.shadow(-s, s + 6, -s, s);
    const double c = at_h(cap);
    // The two rear faces come first, then the two in view. All four stop at the cap height,
    // leaving the tip to the other layer.
    k.facet({{-s, -s, 0}, {s, -s, 0}, {c, -c, cap}, {-c, -c, cap}}, stone);
    k.facet({{-s, -s, 0}, {-s, s, 0}, {-c, c, cap}, {-c, -c, cap}}, stone);
    k.facet({{s, -s, 0}, {s, s, 0}, {c, c, cap}, {c, -c, cap}}, stone);
    k.facet({{-s, s, 0}, {s, s, 0}, {c, c, cap}, {-c, c, cap}}, stone);
    // Courses of stone on the two faces in view.
    for (double h = 8; h < cap; h += 8) {
      double e = at_h(h);
      // One bent line runs along the left face, round the near corner and back along the right
      // face, so the course meets itself at the edge.
      k.move(k.at(-e, e, h));
      k.line(k.at(e, e, h));
      k.line(k.at(e, -e, h));
      k.stroke(shade(stone, 0.45), 0.7, 0.6);
    }
    // The entrance halfway up the left face.
    const double e0 = at_h(22), e1 = at_h(34);
    // Taking the half widths at 22 and 34, about 25.3 and 22.2, makes the opening lean with the
    // wall. It also narrows from 8 to 6.
    k.poly({k.at(-4, e0, 22), k.at(4, e0, 22), k.at(3, e1, 34), k.at(-3, e1, 34)});
    k.fill(rgb(0x5E4236));
  } else {
    const double c = at_h(cap);
    const Rgb gold = rgb(kGold);
    // The gold tip has just its two front faces, because the rear ones would be hidden. It uses
    // the same cap width as the body, so the edges line up.
    k.facet({{-c, c, cap}, {c, c, cap}, {0, 0, apex}}, gold);
    k.facet({{c, c, cap}, {c, -c, cap}, {0, 0, apex}}, gold);
  }
}

void water_pump(const Kit& k, Layer layer) {
  const Rgb iron = rgb(0xC7CDD6), wood = rgb(kWood), water = rgb(kWater);
  const double top = 84;
  if (layer == Layer::body) {
    k.shadow(-16, 16, -16, 16, 0.8);
    // Stone trough with water, then the lattice tower.
    k.box({8, 28, 6, 18, 0, 7}, mat(rgb(kSandstoneDeep)));
    k.poly({k.at(10, 8, 7), k.at(26, 8, 7), k.at(26, 16, 7), k.at(10, 16, 7)});
    k.fill(water);
    // Signs of the four corners, rear leg first and front leg last.
    const double legs[4][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    for (const auto& l : legs) {
      k.move(k.at(l[0] * 13, l[1] * 13, 0));
      k.line(k.at(l[0] * 3, l[1] * 3, top));
      k.stroke(shade(iron, 0.2), 1.8);
    }
    for (double h = 14; h < top; h += 18) {
      // The legs lean from 13 at the ground to 3 at the top, and e follows that slope so the ties
      // end on them. At h = 14 it is about 11.3, and the next tie at 32 has about 9.2.
      double e = 13 - 10 * h / top, e2 = 13 - 10 * (h + 18) / top;
      k.move(k.at(-e, e, h));
      k.line(k.at(e, e, h));
      k.line(k.at(e, -e, h));
      k.stroke(iron, 1.1);
      k.move(k.at(-e, e, h));
      // The ties sit at 14, 32, 50 and 68. The last diagonal would climb to 86, so its height is
      // held at the tower's top, 84.
      k.line(k.at(e2, e2, std::min(h + 18, top)));
      k.move(k.at(e, e, h));
      k.line(k.at(e2, -e2, std::min(h + 18, top)));
      k.stroke(iron, 0.8, 0.8);
    }
    // The pump rod, the tank held in the tower and the spout over the trough.
    k.post(0, 0, 0, top, 1.2, rgb(0x8C94A0));
    k.cylinder(0, 0, 8, 44, 66, rgb(kCopper));
    // The hoops are 0.2 wider than the tank, so they lie on the outside of its wall.
    k.ring(0, 0, 8.2, 50, shade(rgb(kCopper), 0.4), 1);
    k.ring(0, 0, 8.2, 60, shade(rgb(kCopper), 0.4), 1);
    k.box({-3, 3, -3, 3, 0, 10}, mat(iron));
    k.box({3, 14, -1, 1, 8, 10}, mat(iron), false);
  } else {
    // The wheel faces the viewer's left, on the plane v = 6, with its vane behind.
    const double hc = top + 4, R = 20, v = 6;
    k.box({-4, 4, -4, 4, top - 2, top + 4}, mat(iron));
    // The vane hangs behind the wheel, from v = -4 back to -24, and is painted first so that the
    // blades cover it.
    k.facet({{-2, -4, hc + 1}, {-2, -24, hc + 3}, {-2, -24, hc + 13}, {-2, -4, hc + 3}}, rgb(kCoral), 0.5);
    k.on_left(v);
    cairo_t* cr = k.cr;
    for (int i = 0; i < 16; ++i) {
      // A blade starts every 22.5 degrees and spans pi / 11, about 16.4 degrees, which leaves open
      // gaps of about 6.1 degrees.
      double a0 = i * kPi / 8, a1 = a0 + kPi / 11;
      cairo_move_to(cr, std::cos(a0) * 5, hc + std::sin(a0) * 5);
      cairo_line_to(cr, std::cos(a0) * R, hc + std::sin(a0) * R);
      cairo_line_to(cr, std::cos(a1) * R, hc + std::sin(a1) * R);
      cairo_line_to(cr, std::cos(a1) * 5, hc + std::sin(a1) * 5);
      cairo_close_path(cr);
      k.on_left(v);
    }
    k.fill_keep(lit(iron, 0.25));
    k.stroke(shade(iron, 0.5), 0.6);
    k.on_left(v);
    cairo_arc(cr, 0, hc, R, 0, 2 * kPi);
    k.stroke(shade(iron, 0.35), 1.2);
    k.on_left(v);
    cairo_arc(cr, 0, hc, 4, 0, 2 * kPi);
    k.fill(shade(iron, 0.3));
    (void)wood;
  }
}

// The boxes follow the main mass and may leave out lower parts: the sand_tower row covers the
// shaft from -21 to 7 but not the gatehouse, which reaches u = 28 and v = 25. A row without a last
// value takes that field's default.
const EstateArt kDesert[] = {
    {Sprite::sand_hut, sand_hut, {-19, 19, -19, 19, 0, 40}},
    {Sprite::sand_house, sand_house, {-29, 29, -23, 23, 0, 40}},
    {Sprite::sand_tower, sand_tower, {-21, 7, -21, 7, 0, 112}},
    {Sprite::sand_castle, sand_castle, {-28, 28, -28, 28, 0, 60}},
    {Sprite::pyramid, pyramid, {-31, 31, -31, 31, 0, 60}},
    {Sprite::water_pump, water_pump, {-14, 14, -14, 14, 0, 84}, Rise::plain},
};

}  // namespace

std::span<const EstateArt> desert_estates() {
  return kDesert;
}

}  // namespace presentation::art
