// Woody plain buildings: small tent, large striped tent, log cabin and the broken house.
#include <cmath>

#include "presentation/art/building_parts.h"
#include "presentation/art/estate_art.h"
#include "presentation/palette.h"

namespace presentation::art {

namespace {

using namespace palette;

void tent(const Kit& k, Layer layer) {
  const Rgb canvas = rgb(kCanvas), stripe = rgb(kCoral);
  const double u0 = -25, u1 = 25, w = 21, ridge = 68;
  if (layer == Layer::body) {
    k.shadow(u0, u1, -w, w);
    // Guy ropes to pegs in the grass.
    for (double u : {u0 + 4, u1 - 4}) {
      k.move(k.at(u, w * 0.45, ridge * 0.55));
      k.line(k.at(u, w + 9, 0));
      k.stroke(rgb(kInk), 0.6, 0.5);
    }
    // The canvas: the far slope is too steep to show, so the gable end and the near slope.
    k.poly({k.at(u1, w, 0), k.at(u1, -w, 0), k.at(u1, 0, ridge)});
    k.fill(Kit::tone(canvas, 1, 0, 0));
    // The door: an open flap showing the lamp-lit inside.
    k.poly({k.at(u1, 7, 0), k.at(u1, -7, 0), k.at(u1, 0, ridge * 0.72)});
    k.fill(rgb(0x8A5A45));
    k.poly({k.at(u1, 5, 0), k.at(u1, -5, 0), k.at(u1, 0, ridge * 0.5)});
    k.fill(rgb(kGlow), 0.8);
    k.poly({k.at(u1 + 0.5, 7, 0), k.at(u1 + 0.5, 13, 0), k.at(u1 + 0.5, 0, ridge * 0.72)});
    k.fill(lit(canvas, 0.2));
    k.facet({{u0, w, 0}, {u1, w, 0}, {u1, 0, ridge}, {u0, 0, ridge}}, canvas);
    // A coral band along the hem and the ridge seam.
    k.facet({{u0, w, 0}, {u1, w, 0}, {u1, w - 3, 9}, {u0, w - 3, 9}}, stripe, 0);
    k.move(k.at(u0, 0, ridge));
    k.line(k.at(u1, 0, ridge));
    k.stroke(shade(canvas, 0.5), 1.4);
    k.poly({k.at(u1, w, 0), k.at(u1, w - 3, 9), k.at(u1, -w + 3, 9), k.at(u1, -w, 0)});
    k.fill(Kit::tone(stripe, 1, 0, 0));
  } else {
    // The tent pole carries a camp lantern and the pennant.
    k.post(0, 0, ridge - 2, 96, 2.4, rgb(kWood));
    k.ball(0, 0, 75, 6, rgb(kGlow));
    k.cone(0, 0, 3.4, 80, 85, rgb(0x6F7C99));
    pennant(k, 0, 0, 96, 13, rgb(kFlagRed));
  }
}

void big_tent(const Kit& k, Layer layer) {
  const Rgb cream = rgb(kCanvas), coral = rgb(kCoral);
  const double s = 27, eave = 28, apex = 82;
  if (layer == Layer::body) {
    k.shadow(-s, s, -s, s);
    k.box({-s, s, -s, s, 0, eave}, mat(cream));
    // Vertical stripes on both walls and the door flaps.
    for (int i = 0; i < 6; i += 2) {
      double a = -s + i * (2 * s / 6), b = a + 2 * s / 6;
      k.on_left(s);
      cairo_rectangle(k.cr, a, 0, b - a, eave);
      k.fill(coral);
      k.on_right(s);
      cairo_rectangle(k.cr, -b, 0, b - a, eave);
      k.fill(shade(coral, 0.3));
    }
    k.poly({k.at(-6, s, 0), k.at(6, s, 0), k.at(0, s, 20)});
    k.fill(rgb(0x7A4A3C));
    k.poly({k.at(-4, s, 0), k.at(4, s, 0), k.at(0, s, 14)});
    k.fill(rgb(kGlow), 0.85);
  } else {
    striped_pyramid(k, -s - 3, s + 3, -s - 3, s + 3, eave, apex, cream, coral, 8);
    valance(k, -s - 3, s + 3, -s - 3, s + 3, eave, coral);
    k.post(0, 0, apex - 2, 104, 2.4, rgb(kWood));
    pennant(k, 0, 0, 104, 15, rgb(kFlagRed));
  }
}

void cabin(const Kit& k, Layer layer) {
  const Rgb log = rgb(kLog);
  const Mat walls = mat(log);
  const double u0 = -27, u1 = 27, v0 = -20, v1 = 20, eave = 40;
  if (layer == Layer::body) {
    k.shadow(u0, u1, v0, v1);
    k.box({u0 - 2, u1 + 2, v0 - 2, v1 + 2, 0, 5}, mat(rgb(0xC9C3B8)));  // stone footing
    k.box({u0, u1, v0, v1, 5, eave}, walls);
    log_courses(k, u0, u1, v0, v1, 5, eave, 5.2, log);
    k.window_left(v1, -20, -10, 16, 28, rgb(kWindowLit), rgb(0xF6E7CF));
    k.window_left(v1, 10, 20, 16, 28, rgb(kWindowLit), rgb(0xF6E7CF));
    door_left(k, v1, -4.5, 4.5, 5, 29, rgb(0x9C6A43));
    k.window_right(u1, -6, 6, 16, 28, rgb(kWindowLit), rgb(0xF6E7CF));
  } else {
    const Mat roof = mat(kRoofGreen);
    // Chimney behind the ridge first, then the roof, then its top above the roof.
    k.box({10, 19, -9, -1, eave, 76}, mat(rgb(0xC9C3B8)));
    k.gable_u(u0, u1, v0, v1, eave, 72, roof, walls, 5, 2.5);
    shingle_lines(k, u0 - 5, u1 + 5, v1 + 5, 0, eave, 72, roof.left);
    log_gable(k, u1, v0, v1, eave, 72, log);
    k.box({10, 19, -9, -1, 72, 84}, mat(rgb(0xC9C3B8)));
    k.box({9, 20, -10, 0, 84, 86}, mat(rgb(0xB0A99E)));
    smoke(k, 14.5, -5, 88, 0.6);
  }
}

void broken_house(const Kit& k, Layer layer) {
  const Rgb boards = rgb(kWeatheredWood);
  const Mat walls = mat(boards);
  const double u0 = -27, u1 = 27, v0 = -23, v1 = 23, eave = 50;
  if (layer == Layer::body) {
    k.shadow(u0, u1, v0, v1);
    k.box({u0, u1, v0, v1, 0, eave}, walls);
    board_lines(k, u0, u1, v0, v1, 0, eave, 5, boards);
    // Boarded-up window, a sagging door and a gap where a board has fallen.
    k.window_left(v1, -20, -8, 22, 36, rgb(kWindowDark), shade(boards, 0.4));
    k.on_left(v1);
    for (double d : {1.0, -1.0}) {
      cairo_move_to(k.cr, -21, 29 - 8 * d);
      cairo_line_to(k.cr, -7, 29 + 8 * d);
    }
    k.stroke(rgb(kWood), 2.2);
    door_left(k, v1, 6, 17, 0, 30, rgb(0x7E6E5E));
    k.on_left(v1);
    cairo_move_to(k.cr, 6, 30);
    cairo_line_to(k.cr, 4, 0);
    k.stroke(rgb(0x3C3A44), 1.4, 0.8);
    k.on_right(u1);
    cairo_rectangle(k.cr, -8, 8, 3, 26);
    k.fill(rgb(0x3C3A44), 0.85);
    k.window_right(u1, -14, -2, 22, 36, rgb(kWindowDark), shade(boards, 0.4));
    // A fallen plank leaning on the wall.
    k.move(k.at(u1 + 9, 8, 0));
    k.line(k.at(u1 + 1, 2, 30));
    k.stroke(rgb(kWood), 2.6);
  } else {
    const Mat roof = mat(kSlate);
    const double ridge = 90, o = 4;
    k.gable_v(u0, u1, v0, v1, eave, ridge, roof, walls, o, 2.5);
    board_gable(k, v1, u0, u1, eave, ridge, boards);
    // The hole in the right slope: dark attic behind, broken rafters across it.
    const double um = 0;
    auto on_slope = [&](double t, double v) {  // t = 0 at the ridge, 1 at the eave
      return k.at(um + (u1 + o - um) * t, v, ridge + (eave - ridge) * t);
    };
    k.poly({on_slope(0.2, -12), on_slope(0.32, -3), on_slope(0.25, 6), on_slope(0.55, 12), on_slope(0.78, 4),
            on_slope(0.7, -6), on_slope(0.5, -14)});
    k.fill(rgb(0x35324A));
    for (double v : {-7.0, 3.0}) {
      k.move(on_slope(0.18, v));
      k.line(on_slope(0.8, v + 1.5));
      k.stroke(rgb(0x8C7A66), 1.6);
    }
    k.move(on_slope(0.4, -16));
    k.line(on_slope(0.62, 14));
    k.stroke(rgb(0x8C7A66), 1.3);
    // A crooked chimney.
    k.facet({{-12, -6, 78}, {-12, 2, 78}, {-10, 2, 98}, {-10, -6, 98}}, rgb(kBrick));
    k.facet({{-12, 2, 78}, {-4, 2, 78}, {-2, 2, 98}, {-10, 2, 98}}, rgb(kBrick));
    k.facet({{-4, 2, 78}, {-4, -6, 78}, {-2, -6, 98}, {-2, 2, 98}}, rgb(kBrick));
    k.facet({{-10, -6, 98}, {-2, -6, 98}, {-2, 2, 98}, {-10, 2, 98}}, rgb(kBrick));
  }
}

const EstateArt kWoody[] = {
    {Sprite::tent, tent, {-25, 25, -21, 21, 0, 0}, Rise::plain},
    {Sprite::big_tent, big_tent, {-27, 27, -27, 27, 0, 28}},
    {Sprite::cabin, cabin, {-27, 27, -20, 20, 0, 40}},
    {Sprite::broken_house, broken_house, {-27, 27, -23, 23, 0, 50}},
};

}  // namespace

std::span<const EstateArt> woody_estates() {
  return kWoody;
}

}  // namespace presentation::art
