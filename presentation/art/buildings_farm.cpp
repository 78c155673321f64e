// Farmland estates: the small silo, the barn with two tall silos, and the plots: a furrowed field with a
// scarecrow, one with bean poles, and the sprinkler's watered plot.
#include <cmath>

#include "presentation/art/building_parts.h"
#include "presentation/art/estate_art.h"
#include "presentation/palette.h"

namespace presentation::art {

namespace {

using namespace palette;

constexpr double kPi = 3.14159265358979323846;
// Half the side of a farm plot, so a plot is 60 by 60. The soil, the furrows and the boxes of the
// three plots in kFarm all use it and change size together.
constexpr double kPlot = 30;

void corrugated_silo(const Kit& k, double u, double v, double r, double h1, Rgb metal) {
  k.cylinder(u, v, r, 0, h1, metal, false);
  for (int i = 0; i < 9; ++i) {
    // Nine seams 20 degrees apart, from -35 to 125 degrees, fill the front half evenly. The half
    // step at the start keeps them off the outline.
    double a = -kPi / 4 + (i + 0.5) * kPi / 9;
    k.move(k.at(u + std::cos(a) * r, v + std::sin(a) * r, 1));
    k.line(k.at(u + std::cos(a) * r, v + std::sin(a) * r, h1 - 1));
    k.stroke(shade(metal, 0.3), 0.6, 0.6);
  }
  for (double h = 14; h < h1; h += 14) k.ring(u, v, r, h, shade(metal, 0.45), 0.9);
  k.dome(u, v, r + 0.5, h1, r * 0.7, lit(metal, 0.1));
  // The vent starts 1 below the crown of the roof so that no gap shows. With r = 16 and h1 = 64
  // the crown is at 75.2, and the vent runs from 74.2 to 77.2.
  k.cylinder(u, v, 2, h1 + r * 0.7 - 1, h1 + r * 0.7 + 2, shade(metal, 0.2));
}

void silo(const Kit& k, Layer layer) {
  const Rgb metal = rgb(kSteel), red = rgb(kBarnRed);
  if (layer == Layer::body) {
    k.shadow_disc(-6, -6, 16);
    k.shadow(8, 28, -4, 18);
    corrugated_silo(k, -6, -6, 16, 64, metal);
    // The ladder up the silo's front.
    for (double s : {-1.8, 1.8}) {
      // 11.3 is 16 * cos(pi / 4), the point of the wall that faces the viewer. Adding s to u and
      // taking it from v moves sideways along the wall there, so the two rails stand level, one on
      // either side.
      k.move(k.at(-6 + 11.3 + s, -6 + 11.3 - s, 0));
      k.line(k.at(-6 + 11.3 + s, -6 + 11.3 - s, 64));
      k.stroke(shade(metal, 0.5), 0.8);
    }
    for (double h = 4; h < 64; h += 4) {
      k.move(k.at(-6 + 11.3 - 1.8, -6 + 11.3 + 1.8, h));
      k.line(k.at(-6 + 11.3 + 1.8, -6 + 11.3 - 1.8, h));
      k.stroke(shade(metal, 0.5), 0.6);
    }
    k.box({8, 28, -2, 18, 0, 24}, mat(red));
    k.on_left(18);
    cairo_rectangle(k.cr, 12, 0, 10, 16);
    // fill_keep leaves the rectangle in the path, so the stroke that follows outlines the same
    // door without drawing it again.
    k.fill_keep(rgb(kPlaster));
    k.stroke(shade(red, 0.4), 0.8);
    k.on_left(18);
    cairo_move_to(k.cr, 12, 0);
    cairo_line_to(k.cr, 22, 16);
    cairo_move_to(k.cr, 22, 0);
    cairo_line_to(k.cr, 12, 16);
    k.stroke(shade(red, 0.2), 1);
  } else {
    // Only the shed's roof is left for this layer; corrugated_silo has already painted the silo's
    // own roof with the body.
    k.gable_u(8, 28, -2, 18, 24, 36, mat(rgb(0xB9BFC9)), mat(red), 2, 1.5);
  }
}

void gambrel(const Kit& k, double u0, double u1, double v0, double v1, double eave, Rgb roof,
             const Mat& wall) {
  const double vm = (v0 + v1) / 2, hw = (v1 - v0) / 2, o = 2;
  // The knee is where the steep lower slope turns into the flatter upper one. For the barn, with v
  // from -20 to 20 and eave 40, it lies 12.4 from the middle at height 56, and the ridge is at 65.
  const double knee_v = hw * 0.62, knee_h = eave + 16, ridge = eave + 25;
  const double a0 = u0 - o, a1 = u1 + o;
  k.facet({{a0, v0 - o, eave}, {a1, v0 - o, eave}, {a1, vm - knee_v, knee_h}, {a0, vm - knee_v, knee_h}},
          roof);
  k.facet({{a0, vm - knee_v, knee_h}, {a1, vm - knee_v, knee_h}, {a1, vm, ridge}, {a0, vm, ridge}}, roof);
  // The end wall goes between the two rear slopes and the two front ones, so the front of the roof
  // can overlap it. The opposite end at u0 faces away and is not drawn.
  k.poly({k.at(u1, v1, eave), k.at(u1, vm + knee_v, knee_h), k.at(u1, vm, ridge),
          k.at(u1, vm - knee_v, knee_h), k.at(u1, v0, eave)});
  k.edged(wall.right, wall.edge);
  k.facet({{a0, vm + knee_v, knee_h}, {a1, vm + knee_v, knee_h}, {a1, vm, ridge}, {a0, vm, ridge}}, roof);
  k.facet({{a0, v1 + o, eave}, {a1, v1 + o, eave}, {a1, vm + knee_v, knee_h}, {a0, vm + knee_v, knee_h}},
          roof);
  // The trim is lifted 0.3 off the wall plane and drawn last. It follows the wall's outline, not
  // the overhanging roof.
  k.move(k.at(u1 + 0.3, v1, eave));
  k.line(k.at(u1 + 0.3, vm + knee_v, knee_h));
  k.line(k.at(u1 + 0.3, vm, ridge));
  k.line(k.at(u1 + 0.3, vm - knee_v, knee_h));
  k.line(k.at(u1 + 0.3, v0, eave));
  k.stroke(rgb(kPlaster), 1.4);
}

void silo_large(const Kit& k, Layer layer) {
  const Rgb metal = rgb(kSteel), red = rgb(kBarnRed), white = rgb(kPlaster);
  const Mat barn = mat(red);
  if (layer == Layer::body) {
    k.shadow(-30, 8, -20, 20);
    k.shadow_disc(19, -14, 12);
    // This silo stands behind the barn and must be painted before it. The second, at v = 8, stands
    // in front of the right wall and follows once the doors are done.
    corrugated_silo(k, 19, -16, 11, 104, metal);
    k.box({-30, 8, -20, 20, 0, 40}, barn);
    // White trim and the big cross-braced doors.
    k.on_right(8);
    // On this plane the first coordinate is v, so the doors span v from -9 to 9 and are 26 high.
    cairo_rectangle(k.cr, -9, 0, 18, 26);
    k.fill_keep(shade(white, 0.25));
    k.stroke(shade(red, 0.5), 0.8);
    k.on_right(8);
    cairo_move_to(k.cr, -9, 0);
    cairo_line_to(k.cr, 9, 26);
    cairo_move_to(k.cr, 9, 0);
    cairo_line_to(k.cr, -9, 26);
    k.stroke(shade(red, 0.3), 1.2);
    window_row_left(k, 20, -27, 5, 3, 18, 28, rgb(kWindowLit), white);
    door_left(k, 20, -4, 4, 0, 14, shade(red, 0.2));
    k.sides({-30.5, 8.5, -20.5, 20.5, 0, 1.5}, mat(white));
    corrugated_silo(k, 22, 8, 9, 80, metal);
  } else {
    gambrel(k, -30, 8, -20, 20, 40, rgb(0x8F98A8), barn);
    // The cupola straddles the ridge. At its sides, v = -4 and 4, the roof has dropped from 65 to
    // about 62.1, so a base at 62 sits just inside the slope.
    k.box({-14, -6, -4, 4, 62, 72}, mat(white));
    k.hip(-14, -6, -4, 4, 72, 78, 0, rgb(0x8F98A8), 1.5);
  }
}

// A plot of tilled soil: raised furrows along u.
void furrows(const Kit& k, Rgb soil) {
  k.box({-kPlot, kPlot, -kPlot, kPlot, 0, 2.5}, mat(soil));
  // Ten ridges lie between v = -27 and 27. Each is 3.2 wide and rises from the soil at 2.5 to a
  // crest at 4, and the outer ones end 1.4 inside the plot's edge. The rear slope is painted
  // before the front one.
  for (double v = -kPlot + 3; v < kPlot; v += 6) {
    k.facet({{-kPlot + 1.5, v - 1.6, 2.5},
             {kPlot - 1.5, v - 1.6, 2.5},
             {kPlot - 1.5, v, 4},
             {-kPlot + 1.5, v, 4}},
            soil, 0);
    k.facet({{-kPlot + 1.5, v, 4},
             {kPlot - 1.5, v, 4},
             {kPlot - 1.5, v + 1.6, 2.5},
             {-kPlot + 1.5, v + 1.6, 2.5}},
            soil, 0);
  }
}

void plow(const Kit& k, Layer layer) {
  const Rgb soil = rgb(kSoil), wood = rgb(kWood);
  if (layer == Layer::body) {
    furrows(k, soil);
  } else {
    // The scarecrow at the back of the plot.
    const double u = -16, v = -16;
    // The post starts below the soil surface at 2.5 so it looks planted. It reaches 68, and the
    // head and the hat, painted later, hide its upper end.
    k.post(u, v, 2, 68, 2.6, shade(wood, 0.1));
    k.move(k.at(u - 13, v, 54));
    k.line(k.at(u + 13, v, 54));
    k.stroke(shade(wood, 0.1), 2);
    k.poly({k.at(u - 10, v, 55), k.at(u + 10, v, 55), k.at(u + 7, v, 34), k.at(u - 7, v, 34)});
    k.edged(rgb(kCoral), shade(rgb(kCoral), 0.5));
    // The straw hands hang from the ends of the crossbar, so these points must match the bar's
    // ends at u - 13 and u + 13, height 54.
    k.move(k.at(u - 13, v, 54));
    k.line(k.at(u - 15, v, 50));
    k.move(k.at(u + 13, v, 54));
    k.line(k.at(u + 15, v, 50));
    k.stroke(rgb(kThatch), 1.4);
    k.ball(u, v, 61, 5.5, rgb(0xE8D4A8));
    k.disc(u, v, 9, 65, shade(rgb(kThatch), 0.15));
    k.cone(u, v, 5, 65, 73, rgb(kThatch));
  }
}

void bean_poles(const Kit& k, double u, double v, double top) {
  const Rgb stick = rgb(0xC8A574), leaf = rgb(kLeaf);
  // The leafy cone goes first so that the poles and single leaves lie on top of it.
  k.cone(u, v, 8, 3, top - 2, shade(leaf, 0.15));
  for (int i = 0; i < 3; ++i) {
    double a = i * 2 * kPi / 3 + 0.5;
    k.move(k.at(u + std::cos(a) * 7, v + std::sin(a) * 7, 3));
    k.line(k.at(u, v, top));
    k.stroke(stick, 1.3);
    // Four leaves per pole, at t = 0.2, 0.42, 0.64 and 0.86. The radius shrinks with t as the pole
    // leans in, and adding t to the angle lets the leaves wind around it. With top = 80 the first
    // is at height 18.4, 5.6 from the middle.
    for (double t = 0.2; t < 0.9; t += 0.22) {
      double r = 7 * (1 - t);
      P p = k.at(u + std::cos(a + t) * r, v + std::sin(a + t) * r, 3 + (top - 3) * t);
      k.plain();
      cairo_new_path(k.cr);
      cairo_arc(k.cr, p.x, p.y, 2.2, 0, 2 * kPi);
      k.fill(i == 1 ? shade(leaf, 0.2) : leaf);
    }
  }
}

void plow_stick(const Kit& k, Layer layer) {
  if (layer == Layer::body) {
    furrows(k, rgb(0xB08660));
  } else {
    // The stands are painted from the rear corner to the front one, and the rear one is the
    // tallest, so it rises above the others.
    bean_poles(k, -14, -14, 80);
    bean_poles(k, 14, -14, 50);
    bean_poles(k, -14, 14, 50);
    bean_poles(k, 14, 14, 54);
  }
}

void springer(const Kit& k, Layer layer) {
  const Rgb wet = rgb(0x9FBF78), water = rgb(kWater), pipe = rgb(0x9AA6B8);
  if (layer == Layer::body) {
    k.box({-kPlot, kPlot, -kPlot, kPlot, 0, 2.5}, mat(wet));
    // The puddles float 0.1 above the soil at 2.5, so they lie on its surface rather than in it.
    k.disc(10, 12, 9, 2.6, lit(water, 0.2), 0.7);
    k.disc(-14, 6, 6, 2.6, lit(water, 0.2), 0.6);
    k.box({-26, -16, -26, -16, 2.5, 12}, mat(rgb(kSteel)));
    // The pipe leaves the pump housing at its side u = -16 and ends at the middle of the plot,
    // where the other layer raises the sprinkler.
    k.move(k.at(-16, -21, 4));
    k.line(k.at(0, -21, 4));
    k.line(k.at(0, 0, 4));
    k.stroke(pipe, 2);
  } else {
    k.cylinder(0, 0, 2.6, 2.5, 54, pipe, false);
    k.box({-4.5, 4.5, -4.5, 4.5, 54, 60}, mat(pipe));
    // The spray: arcs of water falling all round, and a jet straight up.
    P head = k.at(0, 0, 60);
    k.plain();
    for (int i = 0; i < 10; ++i) {
      double a = i * kPi / 5 + 0.3;
      // Drops land 27 from the middle, inside the plot's half side of 30, at ten points 36 degrees
      // apart.
      P land = k.at(std::cos(a) * 27, std::sin(a) * 27, 3);
      cairo_new_path(k.cr);
      cairo_move_to(k.cr, head.x, head.y);
      // The curve is built from projected points, where a smaller y is higher up. The first
      // control point lifts the water 14 above the head, and the second lies straight above the
      // landing point, so the arc comes down vertically.
      cairo_curve_to(k.cr, head.x + (land.x - head.x) * 0.35, head.y - 14, land.x, land.y - 22, land.x,
                     land.y);
      k.stroke(lit(water, 0.3), 1.2, 0.75);
    }
    k.post(0, 0, 60, 74, 2.4, lit(water, 0.4));
    k.ball(0, 0, 74, 2.2, lit(water, 0.5));
  }
}

// The plots have no height and use Rise::field. The silo_large box spans the barn and the rear
// silo, 19 + 11 = 30 in u and -16 - 11 = -27 in v, but its height is the barn's eave, not the
// silos' tops.
const EstateArt kFarm[] = {
    {Sprite::silo, silo, {-18, 26, -18, 16, 0, 64}},
    {Sprite::silo_large, silo_large, {-30, 30, -27, 20, 0, 40}},
    {Sprite::plow, plow, {-kPlot, kPlot, -kPlot, kPlot, 0, 0}, Rise::field},
    {Sprite::plow_stick, plow_stick, {-kPlot, kPlot, -kPlot, kPlot, 0, 0}, Rise::field},
    {Sprite::springer, springer, {-kPlot, kPlot, -kPlot, kPlot, 0, 0}, Rise::field},
};

}  // namespace

std::span<const EstateArt> farm_estates() {
  return kFarm;
}

}  // namespace presentation::art
