// Arctic buildings: igloos of snow blocks in growing complexes, and the tall rounded central tower.
#include <cmath>
#include <vector>

#include "presentation/art/building_parts.h"
#include "presentation/art/estate_art.h"
#include "presentation/palette.h"

namespace presentation::art {

namespace {

using namespace palette;

// Angles are in radians and turn from +u toward +v. The viewer stands in the direction pi / 4, so
// the front half of a round part runs from -pi / 4 to 3 * pi / 4.
constexpr double kPi = 3.14159265358979323846;

// A dome of snow blocks: courses and joints over its front half.
void igloo_dome(const Kit& k, double u, double v, double r, double h0, double height) {
  const Rgb snow = rgb(kSnow), joint = rgb(0xA9C9DE);
  k.dome(u, v, r, h0, height, snow);
  for (int i = 1; i < 4; ++i) {
    // The radius follows an ellipse, so the ring lies on the dome at its height. With r = 26,
    // height = 46 and i = 2, t is 0.5, which gives rr = 22.5 at h = 23.
    double t = i / 4.0, rr = r * std::sqrt(1 - t * t), h = h0 + height * t;
    k.ring(u, v, rr, h, joint, 0.8, 0.9);
    // Joints between the blocks of this course.
    for (int j = 0; j < 5; ++j) {
      // Joints stand 36 degrees apart, and odd courses shift by half a step, as in laid masonry:
      // course 1 has joints at -9, 27, 63, 99 and 135 degrees, course 2 at -27, 9, 45, 81 and 117.
      double a = -kPi / 4 + (j + 0.5 + (i % 2) * 0.5) * kPi / 5;
      // The lower end of a joint sits on the ring one course down. For i = 1 that is the foot of
      // the dome, with r2 = r and h2 = h0.
      double t2 = (i - 1) / 4.0, r2 = r * std::sqrt(1 - t2 * t2), h2 = h0 + height * t2;
      k.move(k.at(u + std::cos(a) * rr, v + std::sin(a) * rr, h));
      k.line(k.at(u + std::cos(a) * r2, v + std::sin(a) * r2, h2));
      k.stroke(joint, 0.7, 0.8);
    }
  }
  k.ring(u, v, r * 0.99, h0 + 0.5, joint, 0.8, 0.9);
}

// The entrance tunnel running toward the front left, with its dark doorway.
void tunnel(const Kit& k, double u, double v0, double v1, double r) {
  const Rgb snow = rgb(kSnow);
  const int n = 8;
  for (int i = n; i > 0; --i) {
    // The vault is cut into slices of 22.5 degrees, painted from the u - r side over the crown to
    // the u + r side. The last slices are nearest the viewer, so counting i upward would let the
    // far side cover the near one.
    double a0 = kPi * (i - 1) / n, a1 = kPi * i / n;
    k.facet({{u + std::cos(a0) * r, v0, std::sin(a0) * r * 1.1},
             {u + std::cos(a1) * r, v0, std::sin(a1) * r * 1.1},
             {u + std::cos(a1) * r, v1, std::sin(a1) * r * 1.1},
             {u + std::cos(a0) * r, v1, std::sin(a0) * r * 1.1}},
            snow, 0);
  }
  k.on_left(v1);
  cairo_new_path(k.cr);
  // Heights grow upward on this plane, so the arc must fall from pi to 0 to pass over the top. A
  // plain cairo_arc with the same angles would swing below the ground. Filling closes the half
  // circle along h = 0.
  cairo_arc_negative(k.cr, u, 0, r, kPi, 0);
  k.fill(lit(snow, 0.2));
  k.on_left(v1);
  cairo_arc_negative(k.cr, u, 0, r * 0.62, kPi, 0);
  k.fill(rgb(0x5D7FA6));
}

// A chimney of ice blocks from the top of a dome.
void chimney(const Kit& k, double u, double v, double h0, double h1) {
  const Mat block = mat(lit(rgb(kIce), 0.25));
  // Courses are 5 high, and the last is cut at h1: from 44 to 66 they start at 44, 49, 54, 59 and
  // 64, and the top one is 2 high. Nothing is drawn when h0 >= h1.
  for (double h = h0; h < h1; h += 5) k.box({u - 4, u + 4, v - 4, v + 4, h, std::min(h + 5, h1)}, block);
}

void flag(const Kit& k, double u, double v, double h0, double h1, Rgb c) {
  k.post(u, v, h0, h1, 1.8, rgb(0x8A99B5));
  pennant(k, u, v, h1, 12, c);
}

void igloo(const Kit& k, Layer layer) {
  if (layer == Layer::body) {
    k.shadow_disc(-4, -4, 26);
    igloo_dome(k, -4, -4, 26, 0, 46);
    // The tunnel begins at v = 16, inside the dome, whose foot reaches v = 22, so no gap can open
    // where they meet.
    tunnel(k, -4, 16, 28, 9);
  } else {
    // The chimney starts 2 below the dome's crown at 46, which hides its foot in the curve. The
    // flag then starts where the chimney ends, so the heights must move together.
    chimney(k, -4, -4, 44, 66);
    flag(k, -4, -4, 66, 80, rgb(kFlagRed));
  }
}

void igloo_large(const Kit& k, Layer layer) {
  if (layer == Layer::body) {
    k.shadow_disc(-8, -8, 22);
    k.shadow_disc(14, 12, 13);
    igloo_dome(k, -8, -8, 24, 0, 46);
    tunnel(k, -8, 12, 22, 7);
    // The small dome stands nearest the viewer and has to come after the big dome and the tunnel.
    igloo_dome(k, 15, 12, 13, 0, 18);
  } else {
    chimney(k, -8, -8, 44, 66);
    flag(k, -8, -8, 66, 82, rgb(kHazard));
  }
}

void igloo_complex(const Kit& k, Layer layer) {
  if (layer == Layer::body) {
    k.shadow_disc(-4, -4, 28);
    igloo_dome(k, 14, -16, 13, 0, 20);
    igloo_dome(k, -16, 12, 12, 0, 18);
    // The big dome is painted over the two side domes, which reach into its footprint; the fourth
    // dome, in front, follows later.
    igloo_dome(k, -6, -6, 20, 0, 46);
    // Ice windows in the big dome.
    for (double h : {18.0, 34.0}) {
      // The centre is projected first and the circle drawn around it in flat drawing coordinates,
      // so the window stays round instead of being skewed with a wall plane.
      P p = k.at(-6 + 9, -6 + 13, h);
      k.plain();
      cairo_new_path(k.cr);
      cairo_arc(k.cr, p.x, p.y, 2.8, 0, 2 * kPi);
      k.fill(rgb(0x8FD3F0));
    }
    tunnel(k, -6, 9, 20, 7);
    igloo_dome(k, 17, 12, 11, 0, 16);
  } else {
    chimney(k, -6, -6, 44, 66);
    flag(k, -6, -6, 66, 84, rgb(0x6FB6E8));
  }
}

void igloo_complex_tall(const Kit& k, Layer layer) {
  const Rgb ice = rgb(kIce);
  if (layer == Layer::body) {
    k.shadow_disc(-4, -4, 26);
    k.cylinder(-4, -4, 15, 0, 58, rgb(kSnow), false);
    for (double h = 10; h < 58; h += 10) k.ring(-4, -4, 15, h, rgb(0xA9C9DE), 0.8);
    for (double h : {20.0, 40.0}) {
      P p = k.at(-4 + 8, -4 + 12, h);
      k.plain();
      cairo_new_path(k.cr);
      cairo_rectangle(k.cr, p.x - 2.5, p.y - 3, 5, 6);
      k.fill(rgb(0x8FD3F0));
    }
    igloo_dome(k, 16, -12, 11, 0, 16);
    igloo_dome(k, -16, 14, 11, 0, 16);
    tunnel(k, 9, 8, 22, 6);
  } else {
    k.cylinder(-4, -4, 16.5, 58, 61, ice, true);
    // The top is stacked with small overlaps: the collar ends at 61, the dome rises from there to
    // 85, the cone starts at 83 and ends at 100, and the flagpole starts at 98.
    igloo_dome(k, -4, -4, 15, 61, 24);
    k.cone(-4, -4, 3, 83, 100, ice);
    flag(k, -4, -4, 98, 114, rgb(kFlagRed));
  }
}

void igloo_complex_large(const Kit& k, Layer layer) {
  const Rgb snow = rgb(kSnow);
  if (layer == Layer::body) {
    k.shadow(-30, 30, -30, 30, 0.8);
    // A low wall of ice blocks around the compound, back half first.
    const Mat block = mat(lit(rgb(kIce), 0.3));
    // Blocks 5.5 long at a pitch of 7 leave gaps of 1.5. Eight fit on a side, the last from 21 to
    // 26.5.
    for (double u = -28; u < 28; u += 7) k.box({u, u + 5.5, -30, -26, 0, 6}, block);
    for (double v = -28; v < 28; v += 7) k.box({-30, -26, v, v + 5.5, 0, 6}, block);
    igloo_dome(k, 10, -14, 13, 0, 24);
    igloo_dome(k, -14, 8, 13, 0, 22);
    igloo_dome(k, -8, -8, 18, 0, 50);
    igloo_dome(k, 14, 10, 12, 0, 28);
    tunnel(k, -8, 6, 16, 6);
    for (double u = -28; u < 28; u += 7) k.box({u, u + 5.5, 26, 30, 0, 6}, block);
    for (double v = -28; v < 28; v += 7) k.box({26, 30, v, v + 5.5, 0, 6}, block);
    (void)snow;
  } else {
    chimney(k, -8, -8, 48, 66);
    flag(k, -8, -8, 66, 86, rgb(kHazard));
    flag(k, 14, 10, 26, 44, rgb(kFlagRed));
  }
}

// The rounded tower: it swells above its base and closes in a blunt tip, wrapped in a diagonal lattice.
double cucumber_radius(double h) {
  const double top = 140;
  double t = h / top;
  // The sine term makes the belly, and the sixth power stays small until it closes the tip: the
  // radius is 14 at the ground and about 19.5 at h = 70. Above roughly h = 134 the result is
  // negative, so callers near the top must clamp it.
  return 14 + 9 * std::sin(t * kPi * 0.85) - 6 * t - 17 * std::pow(t, 6);
}

void cucumber(const Kit& k, Layer layer) {
  const Rgb glass = rgb(kMint), lattice = rgb(0x5FAE8C);
  const double top = 140;
  if (layer == Layer::body) {
    k.shadow_disc(0, 0, 26);
    k.box({-26, 26, -26, 26, 0, 3}, mat(rgb(0xE6ECEF)));
    std::vector<P> prof;
    for (double h = 3; h <= top - 0.1; h += 4) prof.push_back({h, std::max(cucumber_radius(h), 0.2)});
    prof.push_back({top, 0.2});
    k.lathe(0, 0, prof, glass);
    // Two families of helices make the diamond lattice; only their front halves show.
    for (int dir : {1, -1}) {
      for (int j = 0; j < 8; ++j) {
        bool drawing = false;
        for (double h = 3; h < top - 4; h += 2) {
          // Eight starts 45 degrees apart climb in both directions. From h = 3 to 135 a helix
          // turns 5.94 radians, a little less than a full circle.
          double a = j * kPi / 4 + dir * h * 0.045, r = cucumber_radius(h);
          bool front = std::cos(a - kPi / 4) > 0.05;
          P p = k.at(std::cos(a) * r, std::sin(a) * r, h);
          // A helix can leave the front and come back. Clearing the flag while it is hidden makes
          // the next visible point start a new piece, so no line cuts across the tower.
          if (front && !drawing)
            k.move(p);
          else if (front)
            k.line(p);
          drawing = front;
        }
        k.stroke(lattice, 0.8, 0.85);
      }
    }
    for (double h = 20; h < top - 10; h += 20) k.ring(0, 0, cucumber_radius(h), h, lattice, 1, 0.6);
    k.box({-8, 8, 20, 30, 3, 14}, mat(rgb(0xE6ECEF)));
    k.window_left(30, -5, 5, 3, 12, rgb(kGlass), rgb(0x7C8AA0));
  } else {
    k.post(0, 0, top - 2, top + 8, 1.4, rgb(0x8A99B5));
    k.ball(0, 0, top + 9, 1.6, rgb(kFlagRed));
  }
}

// A row ties a sprite to its paint function and a box in the order u, v, h. Where the box has a
// height it may stop below the finished building: the tall complex ends at 58, where its upper
// layer begins.
const EstateArt kArctic[] = {
    {Sprite::igloo, igloo, {-22, 14, -22, 22, 0, 0}, Rise::plain},
    {Sprite::igloo_large, igloo_large, {-24, 26, -24, 22, 0, 0}, Rise::plain},
    {Sprite::igloo_complex, igloo_complex, {-26, 28, -26, 24, 0, 0}, Rise::plain},
    {Sprite::igloo_complex_tall, igloo_complex_tall, {-19, 11, -19, 11, 0, 58}},
    {Sprite::igloo_complex_large, igloo_complex_large, {-30, 30, -30, 30, 0, 0}, Rise::plain},
    {Sprite::cucumber, cucumber, {-22, 22, -22, 22, 0, 130}},
};

}  // namespace

// The span points at an array with static storage, so it stays valid for the whole run and nobody
// has to free it.
std::span<const EstateArt> arctic_estates() {
  return kArctic;
}

}  // namespace presentation::art
