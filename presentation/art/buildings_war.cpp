// Warfield buildings: the army camp, the jeep and tank works with their vehicles out front, the arched
// helicopter hangar and the research lab with its observatory dome.
#include <cmath>

#include "presentation/art/building_parts.h"
#include "presentation/art/estate_art.h"
#include "presentation/palette.h"

namespace presentation::art {

namespace {

using namespace palette;

// Paints each building in two passes, a body layer and a top layer, with u, v and height
// coordinates that Kit projects to the screen. Nothing tests depth: later calls paint over earlier
// ones, so a painter must work from low u and v towards high, and from the ground up. The
// construction sequence reveals the body before the top, so moving a part between the branches
// changes when it appears. The table at the end ties each painter to its sprite and footprint,
// whose numbers must follow the walls drawn here.
constexpr double kPi = 3.14159265358979323846;

void army_tent(const Kit& k, double u0, double u1, double v0, double v1, double ridge) {
  const Rgb canvas = rgb(kOlive);
  const double vm = (v0 + v1) / 2;
  k.box({u0, u1, v0, v1, 0, 8}, mat(canvas));
  // The far slope goes down first and the near slope last, so the gable and the near canvas cover
  // whatever they overlap.
  k.facet({{u0, v0, 8}, {u1, v0, 8}, {u1, vm, ridge}, {u0, vm, ridge}}, canvas);
  k.poly({k.at(u1, v1, 8), k.at(u1, v0, 8), k.at(u1, vm, ridge)});
  k.fill(Kit::tone(canvas, 1, 0, 0));
  k.poly({k.at(u1, vm + 3, 0), k.at(u1, vm - 3, 0), k.at(u1, vm - 3, 12), k.at(u1, vm, 15),
          k.at(u1, vm + 3, 12)});
  k.fill(rgb(0x4F5236));
  k.facet({{u0, v1, 8}, {u1, v1, 8}, {u1, vm, ridge}, {u0, vm, ridge}}, canvas);
}

void sandbags(const Kit& k, double u0, double u1, double v, int rows) {
  const Rgb bag = rgb(kKhaki);
  for (int r = 0; r < rows; ++r) {
    const double h = r * 3.0;
    // Odd rows start half a pitch along, so joints do not line up. Bags start below u1 - 2 and may
    // overhang u1: from -28 to -8, the second row starts its last bag at -10.5 and ends it at
    // -5.9.
    for (double u = u0 + (r % 2) * 2.5; u < u1 - 2; u += 5)
      k.box({u, u + 4.6, v - 2, v + 2, h, h + 3}, mat(bag));
  }
}

void army_camp(const Kit& k, Layer layer) {
  if (layer == Layer::body) {
    k.shadow(-28, 28, -28, 28, 0.8);
    // The pole stands inside the first tent's footprint, so it is painted before the canvas that
    // hides its foot. The pennant in the top layer repeats its position and its height of 98.
    k.post(-24, -24, 0, 98, 2, rgb(0x9AA3B5));
    army_tent(k, -24, 8, -26, -6, 50);
    k.box({12, 20, -26, -18, 0, 8}, mat(kWood));
    k.box({13, 19, -25, -19, 8, 14}, mat(lit(rgb(kWood), 0.1)));
    army_tent(k, -6, 26, 0, 22, 34);
    sandbags(k, -28, -8, 27, 3);
  } else {
    pennant(k, -24, -24, 98, 18, rgb(kFlagRed));
  }
}

void wheel_left(const Kit& k, double v, double u, double h, double r) {
  k.on_left(v);
  cairo_arc(k.cr, u, h, r, 0, 2 * kPi);
  k.fill(rgb(0x3C3E48));
  k.on_left(v + 0.1);
  cairo_arc(k.cr, u, h, r * 0.45, 0, 2 * kPi);
  k.fill(rgb(0xA7ADB8));
}

// The front wall stays at v = -4, leaving the yard beyond it free for a vehicle. Callers start
// their gable roof at the same h, and the footprint table repeats it.
void works(const Kit& k, Rgb walls, double h) {
  const Mat m = mat(walls);
  k.box({-28, 28, -26, -4, 0, h}, m);
  // A roller door facing the yard.
  k.on_left(-4);
  cairo_rectangle(k.cr, -12, 0, 22, h * 0.62);
  k.fill_keep(shade(walls, 0.2));
  k.stroke(shade(walls, 0.55), 0.9);
  // Slats scale with the wall: h = 46 gives a door 28.52 high and nine lines, at 3 to 27.
  for (double y = 3; y < h * 0.62; y += 3) {
    k.on_left(-4);
    cairo_move_to(k.cr, -12, y);
    cairo_line_to(k.cr, 10, y);
    k.stroke(shade(walls, 0.45), 0.6, 0.8);
  }
  k.window_left(-4, 16, 25, h * 0.45, h * 0.75, rgb(kGlass), lit(walls, 0.3));
  window_row_right(k, 28, -24, -6, 2, h * 0.45, h * 0.75, rgb(kGlass), lit(walls, 0.3));
}

void jeep(const Kit& k, Layer layer) {
  const Rgb khaki = rgb(kKhaki), olive = rgb(0xA9B07A);
  if (layer == Layer::body) {
    k.shadow(-28, 28, -26, 24);
    works(k, khaki, 46);
    // The jeep parked in the yard, facing right.
    k.shadow(-12, 14, 8, 20, 0.8);
    k.box({-12, 14, 8, 20, 4, 12}, mat(olive));
    k.box({-12, 0, 8.5, 19.5, 12, 18}, mat(shade(olive, 0.1)));
    k.poly({k.at(2, 8.5, 12), k.at(2, 19.5, 12), k.at(2, 19.5, 20), k.at(2, 8.5, 20)});
    k.fill(rgb(kGlass), 0.8);
    for (double u : {-7.0, 9.0}) wheel_left(k, 20.2, u, 4, 4);
    k.on_right(14);
    cairo_arc(k.cr, -14, 9, 1.2, 0, 2 * kPi);
    // Cairo joins this arc to the previous one with a straight line, but both start at height 9,
    // so the join has no area and the fill shows two separate discs.
    cairo_arc(k.cr, -9, 9, 1.2, 0, 2 * kPi);
    k.fill(rgb(kGlow));
  } else {
    k.gable_u(-28, 28, -26, -4, 46, 56, mat(rgb(0x9FA79C)), mat(khaki), 2, 1.5);
    k.box({14, 22, -22, -14, 50, 72}, mat(kBrick));
    smoke(k, 18, -18, 76, 0.6);
  }
}

void tank(const Kit& k, Layer layer) {
  const Rgb walls = rgb(0xCFCBB8), olive = rgb(kOlive), dark = rgb(0x55583F);
  if (layer == Layer::body) {
    k.shadow(-28, 28, -26, 24);
    works(k, walls, 44);
    // The tank: tracks, hull, turret and gun pointing down the yard.
    k.shadow(-14, 16, 4, 24, 0.8);
    // The far track, the hull and then the near track: the hull overlaps each track by 2 units in
    // v, and this order lets the near track cover its side.
    k.box({-14, 16, 4, 8, 0, 7}, mat(dark));
    k.box({-12, 14, 6, 22, 6, 12}, mat(olive));
    k.box({-14, 16, 20, 24, 0, 7}, mat(dark));
    for (double u = -11; u < 16; u += 5) wheel_left(k, 24.1, u, 3.5, 2.4);
  } else {
    k.box({-6, 8, 9, 19, 12, 18}, mat(lit(olive, 0.1)));
    k.cylinder(1, 14, 5, 18, 20, lit(olive, 0.15));
    k.box({8, 28, 13, 15, 14, 16}, mat(shade(olive, 0.1)));
    k.gable_u(-28, 28, -26, -4, 44, 54, mat(rgb(0x9FA79C)), mat(walls), 2, 1.5);
    k.post(0, -16, 54, 70, 1.4, rgb(0x9AA3B5));
    pennant(k, 0, -16, 70, 10, rgb(kFlagRed));
  }
}

void hangar(const Kit& k, Layer layer) {
  const Rgb metal = rgb(0xC9D0C0), dark = rgb(0x4B5160);
  const double u0 = -28, u1 = 24, half = 25, rise = 64;
  const int n = 12;
  // Angle 0 is the near foot at v = 25, a quarter turn is the crown at height 64, and kPi is the
  // far foot at v = -25.
  auto point = [&](double u, double a) { return V3{u, std::cos(a) * half, std::sin(a) * rise}; };
  if (layer == Layer::body) {
    k.shadow(u0, u1, -half, half);
    // The curved shell in strips, from the far side over the top to the near side.
    for (int i = n - 1; i >= 0; --i) {
      double a0 = kPi * i / n, a1 = kPi * (i + 1) / n;
      k.facet({point(u0, a0), point(u1, a0), point(u1, a1), point(u0, a1)}, metal, 0.35);
    }
    // The open end with its great door.
    k.on_right(u1);
    cairo_new_path(k.cr);
    cairo_save(k.cr);
    // The scale turns a unit circle into the shell's outline. It is restored before the edge is
    // stroked, since Cairo would otherwise stretch the line width too.
    cairo_scale(k.cr, half, rise);
    cairo_arc_negative(k.cr, 0, 0, 1, kPi, 0);
    cairo_restore(k.cr);
    cairo_close_path(k.cr);
    k.edged(shade(metal, 0.3), shade(metal, 0.6));
    k.on_right(u1);
    cairo_rectangle(k.cr, -16, 0, 32, 34);
    k.fill(dark);
    k.on_right(u1);
    // Four door leaves 6.8 wide sit on a pitch of 8, so the dark rectangle beneath shows through
    // as seams 1.2 wide.
    for (double x = -16; x < 16; x += 8) cairo_rectangle(k.cr, x + 0.6, 0.6, 6.8, 33);
    k.fill(rgb(0x6D7486));
  } else {
    // The landing mark in front of the door, and the wind sock.
    k.on_top(0.2);
    cairo_new_path(k.cr);
    cairo_arc(k.cr, u1 + 5, -14, 5.5, 0, 2 * kPi);
    k.stroke(rgb(kPlaster), 1.2);
    k.post(-22, 22, 0, 40, 1.4, rgb(0x9AA3B5));
    // The sock is laid out in screen units from the projected pole top, where y grows downwards;
    // it tapers from 6 high to 3.
    P sock = k.at(-22, 22, 40);
    cairo_new_path(k.cr);
    cairo_move_to(k.cr, sock.x, sock.y - 2);
    cairo_line_to(k.cr, sock.x + 14, sock.y + 1);
    cairo_line_to(k.cr, sock.x + 14, sock.y + 4);
    cairo_line_to(k.cr, sock.x, sock.y + 4);
    cairo_close_path(k.cr);
    k.fill(rgb(kFlame));
  }
}

void lab(const Kit& k, Layer layer) {
  const Rgb white = rgb(kPlaster), glass = rgb(0xBDF2D8), steel = rgb(kSteel);
  const Mat m = mat(white);
  if (layer == Layer::body) {
    k.shadow(-28, 28, -22, 22);
    k.box({-28, 22, -22, 20, 0, 40}, m);
    window_row_left(k, 20, -25, 19, 5, 22, 34, glass, rgb(0x7C8AA0));
    window_row_left(k, 20, -25, -5, 2, 6, 16, glass, rgb(0x7C8AA0));
    door_left(k, 20, 4, 14, 0, 16, rgb(0x7C8AA0));
    window_row_right(k, 22, -19, 17, 3, 22, 34, glass, rgb(0x7C8AA0));
    k.sides({-28.3, 22.3, -22.3, 20.3, 17, 19.5}, mat(kHazard));
    // This drum carries the dome of the top layer, which repeats its centre and radius and starts
    // at its upper rim, 50. Change them together.
    k.cylinder(-10, -8, 14, 40, 50, lit(white, 0.1), false);
  } else {
    k.dome(-10, -8, 14, 50, 16, steel);
    // The observing slit.
    k.move(k.at(-10 + 4, -8 + 10, 52));
    k.line(k.at(-10 + 1, -8 + 2, 66));
    k.stroke(rgb(0x3C3E48), 3);
    // A dish on the roof and an antenna.
    k.post(14, -12, 40, 50, 1.6, steel);
    k.on_left(-12);
    cairo_new_path(k.cr);
    cairo_save(k.cr);
    cairo_translate(k.cr, 14, 56);
    cairo_rotate(k.cr, 0.5);
    cairo_scale(k.cr, 9, 4);
    // Height grows with y on this face, so the half turn from kPi to 2 * kPi traces the lower half
    // of the ellipse, a bowl open upwards before the tilt.
    cairo_arc(k.cr, 0, 0, 1, kPi, 2 * kPi);
    cairo_restore(k.cr);
    cairo_close_path(k.cr);
    k.edged(lit(steel, 0.2), shade(steel, 0.5));
    k.post(16, 12, 40, 70, 1.2, steel);
    k.ball(16, 12, 71, 1.6, rgb(kFlagRed));
  }
}

// The last footprint number is the wall height that sets how far scaffolding climbs, not the
// building's full height: the hangar gives 40 though its shell reaches 64. The camp has no walls
// to scaffold, so it gives 0 and rises plainly.
const EstateArt kWar[] = {
    {Sprite::army_camp, army_camp, {-26, 26, -26, 22, 0, 0}, Rise::plain},
    {Sprite::jeep, jeep, {-28, 28, -26, -4, 0, 46}},
    {Sprite::tank, tank, {-28, 28, -26, -4, 0, 44}},
    {Sprite::hangar, hangar, {-28, 24, -25, 25, 0, 40}},
    {Sprite::lab, lab, {-28, 22, -22, 20, 0, 40}},
};

}  // namespace

std::span<const EstateArt> war_estates() {
  return kWar;
}

}  // namespace presentation::art
