// Limestone buildings of the Mountain and the grounds beyond it: the pavilion, the mansion, the white
// castle with blue spires and the wave house with its curved roof.
#include <cmath>
#include <vector>

#include "presentation/art/building_parts.h"
#include "presentation/art/estate_art.h"
#include "presentation/palette.h"

namespace presentation::art {

namespace {

using namespace palette;

// Paints four pale stone buildings, with walls and columns in the body layer and roofs, beams and
// spires in the other. Both branches of a function share height constants or repeat the same
// numbers, so a roof meets its walls only while the two agree. Nearer parts are painted later to
// cover farther ones. The wave house takes its wall top, roof shell and roof edge from one height
// function, which keeps their curves parallel. The closing table links sprites to these functions,
// and mountain_estates exposes it.
constexpr double kPi = 3.14159265358979323846;

void pavilion(const Kit& k, Layer layer) {
  const Rgb stone = rgb(kLimestone), roof = rgb(kRoofBlue);
  const double c = 20, floor = 8, top = 52;
  if (layer == Layer::body) {
    k.shadow(-30, 30, -30, 30);
    k.box({-30, 30, -30, 30, 0, 4}, mat(shade(stone, 0.1)));
    k.box({-26, 26, -26, 26, 4, floor}, mat(stone));
    // A statue in the middle, then the columns from the back to the front.
    k.box({-4, 4, -4, 4, floor, floor + 8}, mat(shade(stone, 0.08)));
    // The radius shrinks to 0.1 at height 34, closing the figure at the neck. The head is centred
    // at 36 with radius 3, so it reaches down to 33 and hides that tip.
    k.lathe(0, 0, {{floor + 8, 3}, {floor + 18, 2.6}, {floor + 24, 2}, {floor + 26, 0.1}}, rgb(kSteel));
    k.ball(0, 0, floor + 28, 3, rgb(kSteel));
    const double spots[][2] = {{-c, -c}, {0, -c}, {-c, 0}, {c, -c}, {-c, c}, {0, c}, {c, 0}, {c, c}};
    // The spots are sorted by u + v, from -40 at the back corner to 40 at the front one, so nearer
    // columns overlap farther ones. A new spot has to go in at its place in that order.
    for (const auto& s : spots) column(k, s[0], s[1], 2.6, floor, top, stone);
  } else {
    k.box({-24, 24, -24, 24, top, top + 6}, mat(stone));
    k.sides({-24.5, 24.5, -24.5, 24.5, top + 4, top + 5}, mat(shade(stone, 0.2)));
    k.gable_u(-24, 24, -24, 24, top + 6, top + 22, mat(roof), mat(stone), 2, 2);
    // The carved disc in the pediment.
    k.on_right(24);
    // The gable rises from 58 to 74 with its ridge along u, so its triangle faces the right side.
    // The disc is centred at 63 on that plane, with v = 0 in the middle.
    cairo_arc(k.cr, 0, top + 11, 3, 0, 2 * kPi);
    k.fill(shade(stone, 0.45));
  }
}

void mansion(const Kit& k, Layer layer) {
  const Rgb stone = rgb(kLimestone), roof = rgb(kSlate), glass = rgb(kGlass), trim = rgb(kPlaster);
  const Mat m = mat(stone);
  if (layer == Layer::body) {
    k.shadow(-31, 31, -24, 28);
    k.box({-31, -15, -18, 18, 0, 44}, m);
    window_row_right(k, -15, -16, 16, 3, 24, 36, glass, trim);
    window_row_left(k, 18, -29, -17, 1, 8, 20, glass, trim);
    window_row_left(k, 18, -29, -17, 1, 26, 38, glass, trim);
    // The main block reaches one unit into both wings and stands 4 in front of them. It is painted
    // between them, so it covers the left wing's inner side and the right wing then covers its own
    // share.
    k.box({-16, 16, -22, 22, 0, 62}, m);
    window_row_left(k, 22, -14, 14, 3, 8, 20, glass, trim);
    window_row_left(k, 22, -14, 14, 3, 27, 39, glass, trim);
    window_row_left(k, 22, -14, 14, 3, 46, 56, glass, trim);
    // The trim bands lie in the bare wall between window rows: 23 to 25 falls between 20 and 27,
    // and 42 to 44 between 39 and 46.
    k.sides({-16.5, 16.5, -22.5, 22.5, 23, 25}, mat(trim));
    k.sides({-16.5, 16.5, -22.5, 22.5, 42, 44}, mat(trim));
    k.box({15, 31, -18, 18, 0, 44}, m);
    window_row_left(k, 18, 17, 29, 1, 8, 20, glass, trim);
    window_row_left(k, 18, 17, 29, 1, 26, 38, glass, trim);
    window_row_right(k, 31, -16, 16, 3, 8, 20, glass, trim);
    window_row_right(k, 31, -16, 16, 3, 26, 38, glass, trim);
    // The portico: steps, four columns and a pediment.
    k.box({-11, 11, 22, 30, 0, 3}, mat(shade(stone, 0.1)));
    for (double u : {-9.0, -3.0, 3.0, 9.0}) column(k, u, 27, 1.7, 3, 36, trim);
    door_left(k, 22, -3, 3, 0, 18, rgb(0x7A6A7E));
  } else {
    k.hip(-31, -15, -18, 18, 44, 64, 0, roof, 3);
    // The whole chimney goes down first and the main roof then hides its lower part. The top ten
    // units are painted again after the roof, so they stay visible whatever the slope covers.
    k.box({-4, 3, -16, -9, 62, 96}, mat(stone));
    k.hip(-16, 16, -22, 22, 62, 90, 10, roof, 3);
    k.box({-4, 3, -16, -9, 86, 96}, mat(stone));
    k.box({-5, 4, -17, -8, 96, 98}, mat(shade(stone, 0.2)));
    k.hip(15, 31, -18, 18, 44, 64, 0, roof, 3);
    k.box({-12, 12, 22, 31, 36, 39}, mat(trim));
    k.poly({k.at(-12, 31, 39), k.at(12, 31, 39), k.at(0, 31, 49)});
    k.fill(lit(trim, 0.1));
    // The two small slopes rise from the eaves at 39 to a ridge at 49 over u = 0, and run from the
    // house wall at v = 22 to the pediment at v = 31.
    k.facet({{-12, 22, 39}, {-12, 31, 39}, {0, 31, 49}, {0, 22, 49}}, roof, 0.3);
    k.facet({{12, 22, 39}, {12, 31, 39}, {0, 31, 49}, {0, 22, 49}}, roof, 0.3);
  }
}

void spire(const Kit& k, double u, double v, double r, double wall_top, double tip, Rgb stone, Rgb roof) {
  k.cylinder(u, v, r, 0, wall_top, stone, false);
  k.window_left(v + r * 0.8, u - 1.5, u + 1.5, wall_top - 16, wall_top - 8, rgb(kWindowDark),
                lit(stone, 0.2));
  // A collar 1.2 wider than the shaft carries a cone 2.5 wider, so the roof overhangs. The pole
  // begins one unit below the tip to leave no gap. With wall_top 78 and tip 112, the cone spans 80
  // to 112 and the pole 111 to 121.
  k.cylinder(u, v, r + 1.2, wall_top, wall_top + 2, lit(stone, 0.15), false);
  k.cone(u, v, r + 2.5, wall_top + 2, tip, roof);
  k.post(u, v, tip - 1, tip + 9, 1.2, rgb(0x9AA3B5));
  pennant(k, u, v, tip + 9, 8, rgb(kGold));
}

void saint_castle(const Kit& k, Layer layer) {
  const Rgb stone = rgb(kPlaster), roof = rgb(kRoofBlue);
  const Mat m = mat(stone);
  if (layer == Layer::body) {
    k.shadow(-31, 31, -31, 31);
    k.cylinder(-19, -17, 10, 0, 96, stone, false);
    k.cylinder(20, -18, 7.5, 0, 78, stone, false);
    k.box({-22, 16, -16, 16, 0, 60}, m);
    window_row_left(k, 16, -20, 14, 4, 34, 48, rgb(kGlass), lit(stone, 0.2));
    window_row_right(k, 16, -14, 14, 3, 34, 48, rgb(kGlass), lit(stone, 0.2));
    k.arch_left(16, -6, 4, 0, 22, rgb(0x7A6A7E));
    k.arch_left(16.2, -7, 5, 22, 24, rgb(kGold));
    // The curtain wall stands 6 in front of the keep, so it is painted after the gate and hides
    // the gate's lower part.
    k.box({-28, 28, 22, 26, 0, 16}, m);
    crenellate(k, -28, 28, 22, 26, 16, 3.5, m);
    // This tower reaches v = 28, beyond the wall's front at 26, and therefore comes after the wall
    // and its battlements.
    k.cylinder(22, 20, 8, 0, 70, stone, false);
  } else {
    spire(k, -19, -17, 10, 96, 132, stone, roof);
    spire(k, 20, -18, 7.5, 78, 112, stone, roof);
    k.gable_u(-22, 16, -16, 16, 60, 92, mat(roof), m, 2, 2);
    k.post(-3, 0, 92, 110, 1.2, rgb(0x9AA3B5));
    k.cone(-3, 0, 3.5, 84, 112, roof);
    spire(k, 22, 20, 8, 70, 104, stone, roof);
  }
}

// The roof height along u of the wave house.
double wave_at(double u) {
  // Over u from -29 to 29 the cosine makes one full turn, giving 53 at both ends and 79 in the
  // middle. The 29 is half the width of the house and must change together with u0 and u1.
  return 66 + 13 * std::cos(u / 29.0 * kPi);
}

void wave_house(const Kit& k, Layer layer) {
  const Rgb white = rgb(kPlaster), roof = rgb(0x7CC6CF), glass = rgb(kGlass), dark = rgb(0x4D566E);
  const double u0 = -29, u1 = 29, v0 = -21, v1 = 21;
  const int n = 24;
  // The width is a double and is multiplied before the division by n, so nothing is truncated.
  // Index 0 gives -29 and index 24 gives exactly 29.
  auto u_at = [&](int i) { return u0 + (u1 - u0) * i / n; };
  if (layer == Layer::body) {
    k.shadow(u0, u1, v0, v1);
    // The left wall, its top following the wave.
    std::vector<P> left{k.at(u0, v1, 0), k.at(u1, v1, 0)};
    // The top is walked from right to left because the base ran from left to right. In the other
    // direction the polygon would cross itself.
    for (int i = n; i >= 0; --i) left.push_back(k.at(u_at(i), v1, wave_at(u_at(i)) - 5));
    k.poly(left);
    k.edged(white, shade(white, 0.6));
    // At u1 the roof height is constant along v, so this wall has a level top at 53 - 5 = 48, just
    // above the upper windows, which end at 46.
    k.poly({k.at(u1, v1, 0), k.at(u1, v0, 0), k.at(u1, v0, wave_at(u1) - 5), k.at(u1, v1, wave_at(u1) - 5)});
    k.edged(shade(white, 0.3), shade(white, 0.6));
    // Ribbon windows on both floors.
    for (double h : {8.0, 32.0}) {
      k.window_left(v1, u0 + 4, u1 - 4, h, h + 14, glass, dark);
      k.window_right(u1, v0 + 4, v1 - 4, h, h + 14, glass, dark);
    }
    k.sides({u0, u1, v0, v1, 27, 29}, mat(rgb(0xE3E6EC)));
    door_left(k, v1, -4, 4, 0, 20, rgb(0x5E7FB8));
  } else {
    // The roof shell: strips across the top from the back edge to the front, with their thickness.
    const double o = 3;
    for (int i = 0; i < n; ++i) {
      double a = u_at(i), b = u_at(i + 1);
      k.facet({{a, v0 - o, wave_at(a)},
               {b, v0 - o, wave_at(b)},
               {b, v1 + o, wave_at(b)},
               {a, v1 + o, wave_at(a)}},
              roof, 0);
    }
    std::vector<P> edge;
    for (int i = 0; i <= n; ++i) edge.push_back(k.at(u_at(i), v1 + o, wave_at(u_at(i))));
    // The way back runs 4 lower than the way out, which closes the curve into a ribbon as thick as
    // the roof.
    for (int i = n; i >= 0; --i) edge.push_back(k.at(u_at(i), v1 + o, wave_at(u_at(i)) - 4));
    k.poly(edge);
    k.fill(shade(roof, 0.25));
    k.poly({k.at(u1, v1 + o, wave_at(u1)), k.at(u1, v0 - o, wave_at(u1)), k.at(u1, v0 - o, wave_at(u1) - 4),
            k.at(u1, v1 + o, wave_at(u1) - 4)});
    k.fill(shade(roof, 0.5));
  }
}

// Each range covers the building without its roof. The pavilion ends at 52, where the columns meet
// the beam.
const EstateArt kMountain[] = {
    {Sprite::pavilion, pavilion, {-26, 26, -26, 26, 0, 52}},
    {Sprite::mansion, mansion, {-31, 31, -22, 22, 0, 62}},
    {Sprite::saint_castle, saint_castle, {-29, 29, -27, 27, 0, 78}},
    {Sprite::wave_house, wave_house, {-29, 29, -21, 21, 0, 60}},
};

}  // namespace

std::span<const EstateArt> mountain_estates() {
  return kMountain;
}

}  // namespace presentation::art
