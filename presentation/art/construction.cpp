// The construction sequence of every estate: a staked plot, the dug pit, the foundation, the building
// rising under scaffolding from the ground up, the roof last, then the finished building.
#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>
#include <utility>

#include "presentation/art/estate_art.h"
#include "presentation/art/image_ops.h"
#include "presentation/art/raster.h"
#include "presentation/palette.h"

namespace presentation::art {

namespace {

runtime::Image draw_layer(const EstateArt& art, Layer layer, double res) {
  Raster r(kEstateSize, kEstateSize, res);
  Kit k(r.cr(), kEstateX, kEstateY);
  art.draw(k, layer);
  return r.take();
}

// Rows (in pixels) of the highest and lowest painted pixel; (-1, -1) for an empty picture.
std::pair<int, int> painted_rows(const runtime::Image& img) {
  auto painted = [&](int y) {
    const std::uint32_t* p =
        img.argb.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(img.width);
    for (int x = 0; x < img.width; ++x)
      if (p[x] >= 0x01000000u) return true;
    return false;
  };
  int top = 0, bottom = img.height - 1;
  while (top < img.height && !painted(top)) ++top;
  if (top == img.height) return {-1, -1};
  while (!painted(bottom)) --bottom;
  return {top, bottom};
}

// A layer of the sequence and the rows it paints, so compositing it touches only those rows.
struct Piece {
  runtime::Image img;
  int top = 0, bottom = -1;
  explicit Piece(runtime::Image i) : img(std::move(i)) { std::tie(top, bottom) = painted_rows(img); }
  bool empty() const { return bottom < top; }
};

void clip_rows(cairo_t* cr, const Piece& p) {
  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_rectangle(cr, 0, p.top, p.img.width, p.bottom + 1 - p.top);
  cairo_restore(cr);
  cairo_clip(cr);
}

void put(cairo_t* cr, const Piece& p) {
  if (p.empty()) return;
  cairo_save(cr);
  clip_rows(cr, p);
  paint_image(cr, p.img);
  cairo_restore(cr);
}

struct Site {
  Box f;    // the footprint block
  P front;  // its front corner on the ground
  double wall_top;
};

Site site_of(const EstateArt& art, const Kit& k) {
  return {art.foot, k.at(art.foot.u1, art.foot.v1, 0), art.foot.h1};
}

// Shows the layer where the walls of the footprint have reached height h: a V following the front walls.
void paint_risen(const Kit& k, const Site& s, const Piece& layer, double h) {
  if (h <= 0 || layer.empty()) return;
  cairo_t* cr = k.cr;
  const double apex = s.front.y - h, w = 400;
  cairo_save(cr);
  clip_rows(cr, layer);
  k.plain();
  cairo_new_path(cr);
  cairo_move_to(cr, s.front.x - w, apex - w * kIsoY);
  cairo_line_to(cr, s.front.x, apex);
  cairo_line_to(cr, s.front.x + w, apex - w * kIsoY);
  cairo_line_to(cr, s.front.x + w, kEstateSize + 10);
  cairo_line_to(cr, s.front.x - w, kEstateSize + 10);
  cairo_close_path(cr);
  cairo_clip(cr);
  paint_image(cr, layer.img);
  cairo_restore(cr);
}

// Shows the ground-level layer where it has been tilled up to u.
void paint_tilled(const Kit& k, const Piece& layer, double u) {
  cairo_t* cr = k.cr;
  cairo_save(cr);
  clip_rows(cr, layer);
  k.poly({k.at(-200, -200, 0), k.at(u, -200, 0), k.at(u, 200, 0), k.at(-200, 200, 0)});
  cairo_clip(cr);
  paint_image(cr, layer.img);
  cairo_restore(cr);
}

void ground_patch(const Kit& k, const Box& f, Rgb c, double a, double grow) {
  k.poly({k.at(f.u0 - grow, f.v0 - grow, 0), k.at(f.u1 + grow, f.v0 - grow, 0),
          k.at(f.u1 + grow, f.v1 + grow, 0), k.at(f.u0 - grow, f.v1 + grow, 0)});
  k.fill(c, a);
}

void stakes(const Kit& k, const Box& f) {
  const Rgb wood = rgb(palette::kWood), string = rgb(palette::kFlagRed);
  const double e = 2;
  const V3 c[4] = {
      {f.u0 - e, f.v0 - e, 0}, {f.u1 + e, f.v0 - e, 0}, {f.u1 + e, f.v1 + e, 0}, {f.u0 - e, f.v1 + e, 0}};
  ground_patch(k, f, rgb(palette::kSoil), 0.3, 3);
  k.post(c[0].u, c[0].v, 0, 10, 2, wood);
  for (int i = 0; i < 4; ++i) {
    const V3& a = c[i];
    const V3& b = c[(i + 1) % 4];
    k.move(k.at(a.u, a.v, 8));
    k.line(k.at(b.u, b.v, 8));
    k.stroke(string, 0.8, 0.9);
  }
  for (int i = 1; i < 4; ++i) k.post(c[i].u, c[i].v, 0, 10, 2, wood);
}

void dug(const Kit& k, const Box& f) {
  ground_patch(k, f, rgb(palette::kSoil), 0.9, 2);
  ground_patch(k, f, shade(rgb(palette::kSoil), 0.3), 0.6, -3);
  // The heap of earth beside the pit.
  k.dome(f.u0 - 2, f.v1 + 7, 6, 0, 5, rgb(palette::kSoil));
}

void slab(const Kit& k, const Box& f, double h) {
  k.box({f.u0 - 1, f.u1 + 1, f.v0 - 1, f.v1 + 1, 0, h}, mat(palette::kConcrete), false);
}

// Poles at the four corners a little outside the walls, and boards every 16 units up to h. Each kind of
// line goes into one path, stroked once.
void scaffold(const Kit& k, const Box& f, double h, bool back) {
  const Rgb pole = rgb(0xB8A58A), board = rgb(palette::kWood);
  const double e = 4;
  const double u0 = f.u0 - e, u1 = f.u1 + e, v0 = f.v0 - e, v1 = f.v1 + e;
  auto segment = [&](V3 a, V3 b) {
    P p = k.at(a.u, a.v, a.h), q = k.at(b.u, b.v, b.h);
    cairo_move_to(k.cr, p.x, p.y);
    cairo_line_to(k.cr, q.x, q.y);
  };
  k.plain();
  cairo_new_path(k.cr);
  if (back) {
    segment({u0, v0, 0}, {u0, v0, h});
    k.stroke(shade(pole, 0.2), 1.6);
    for (double lh = 14; lh <= h; lh += 16) {
      segment({u0, v0, lh}, {u0, v1, lh});
      segment({u0, v0, lh}, {u1, v0, lh});
    }
    k.stroke(board, 1.8);
    return;
  }
  for (double lh = 14; lh <= h; lh += 16) {
    segment({u0, v1, lh}, {u1, v1, lh});
    segment({u1, v1, lh}, {u1, v0, lh});
  }
  k.stroke(board, 1.8);
  // Braces across the front faces, then the three front poles.
  segment({u0, v1, 0}, {u1, v1, std::min(h, 30.0)});
  segment({u1, v1, 0}, {u1, v0, std::min(h, 30.0)});
  k.stroke(pole, 1, 0.8);
  segment({u0, v1, 0}, {u0, v1, h});
  segment({u1, v0, 0}, {u1, v0, h});
  segment({u1, v1, 0}, {u1, v1, h});
  k.stroke(pole, 1.6);
}

void leftovers(const Kit& k, const Box& f) {
  const Mat planks = mat(palette::kWood);
  const double u = f.u0 + 2, v = f.v1 + 6;
  k.box({u, u + 12, v, v + 4, 0, 1.5}, planks);
  k.box({u + 1, u + 11, v - 1, v + 3, 1.5, 3}, planks);
  k.box({u + 15, u + 20, v - 1, v + 4, 0, 5}, mat(palette::kConcrete));
}

Piece site_picture(double res, const std::function<void(const Kit&)>& draw) {
  Raster r(kEstateSize, kEstateSize, res);
  Kit k(r.cr(), kEstateX, kEstateY);
  draw(k);
  return Piece(r.take());
}

// Everything a building's sequence is made of, drawn once; each frame is then put together from these.
struct Sequence {
  const EstateArt& art;
  Piece body, top;
  Piece staked{{}}, pit{{}}, patch{{}}, base{{}}, leftover{{}}, scaffold_back{{}}, scaffold_front{{}};
  double body_end = 0;                // rise at which the body is whole
  double top_start = 0, top_end = 0;  // rise over which the top appears
  bool has_top = false;

  Sequence(const EstateArt& a, double res)
      : art(a), body(draw_layer(a, Layer::body, res)), top(draw_layer(a, Layer::top, res)) {
    const Box& f = a.foot;
    const double front = kEstateY + (f.u1 + f.v1) * kIsoY;
    const int bt = body.empty() ? -1 : body.top, tt = top.empty() ? -1 : top.top, tb = top.bottom;
    body_end = bt < 0 ? 0 : front - bt / res + 1;
    has_top = tt >= 0;
    if (has_top) {
      top_start = std::max(0.0, front - tb / res - 2);
      top_end = front - tt / res + 1;
    }
    staked = site_picture(res, [&](const Kit& k) { stakes(k, f); });
    if (a.rise == Rise::scaffold) {
      pit = site_picture(res, [&](const Kit& k) { dug(k, f), stakes(k, f); });
      base = site_picture(res, [&](const Kit& k) { slab(k, f, 3); });
      leftover = site_picture(res, [&](const Kit& k) { leftovers(k, f); });
      scaffold_back = site_picture(res, [&](const Kit& k) { scaffold(k, f, f.h1 + 4, true); });
      scaffold_front = site_picture(res, [&](const Kit& k) { scaffold(k, f, f.h1 + 4, false); });
    } else {
      patch = site_picture(res, [&](const Kit& k) {
        ground_patch(k, f, rgb(palette::kSoil), 0.3, a.rise == Rise::field ? 0 : 1);
      });
    }
  }

  void frame(int n, cairo_t* cr) const {
    Kit k(cr, kEstateX, kEstateY);
    const Site s = site_of(art, k);
    switch (art.rise) {
      case Rise::scaffold:
        return scaffolded(n, k, s);
      case Rise::plain:
        return plain(n, k, s);
      case Rise::field:
        return field(n, k, s);
    }
  }

  void finished(const Kit& k) const {
    put(k.cr, body);
    put(k.cr, top);
  }

  // The top rises over `steps` frames; i counts from 1.
  void top_part(const Kit& k, const Site& s, int i, int steps) const {
    paint_risen(k, s, top, top_start + (top_end - top_start) * i / steps);
  }

  void scaffolded(int n, const Kit& k, const Site& s) const {
    const int body_frames = has_top ? 9 : 12;
    const int top_from = 4 + body_frames;  // first frame of the top
    const double full = s.wall_top + 4;
    if (n == 0) return put(k.cr, staked);
    if (n == 1) return put(k.cr, pit);
    if (n >= 17) {
      finished(k);
      if (n == 17) put(k.cr, leftover);
      return;
    }
    put(k.cr, base);
    if (n == 2) return;
    double rise = n < top_from ? body_end * (n - 3) / body_frames : body_end;
    double pole = n == 3 ? 10 : std::min(rise + 10, full);
    bool poles = n < 16;
    // The scaffolding grows with the walls: the same V that reveals the walls, a little higher.
    if (poles) paint_risen(k, s, scaffold_back, pole + 0.5);
    paint_risen(k, s, body, rise);
    if (n >= top_from) top_part(k, s, n - top_from + 1, 16 - top_from + 1);
    if (poles) paint_risen(k, s, scaffold_front, pole + 0.5);
    if (n == 3 || n == 16) put(k.cr, leftover);
  }

  void plain(int n, const Kit& k, const Site& s) const {
    if (n == 0) return put(k.cr, staked);
    if (n >= 17) return finished(k);
    put(k.cr, patch);
    if (n == 1) return;
    const int body_frames = has_top ? 8 : 14;  // frames 2.. of the body
    const int top_from = 2 + body_frames;
    paint_risen(k, s, body, n < top_from ? body_end * (n - 1) / body_frames : body_end);
    if (n >= top_from) top_part(k, s, n - top_from + 1, 16 - top_from + 1);
  }

  void field(int n, const Kit& k, const Site& s) const {
    const Box& f = s.f;
    if (n >= 18) return finished(k);
    if (n <= 1) {
      if (n == 1) put(k.cr, patch);
      return put(k.cr, staked);
    }
    // Tilled across in frames 2..11, then the props rise in 12..17.
    const double u = f.u0 + (f.u1 - f.u0 + 8) * std::min(n - 1, 10) / 10.0;
    paint_tilled(k, body, u);
    if (n >= 12) top_part(k, s, n - 11, 6);
  }
};

}  // namespace

runtime::Image finished_building(const EstateArt& art, double resolution) {
  Raster r(kEstateSize, kEstateSize, resolution);
  Kit k(r.cr(), kEstateX, kEstateY);
  art.draw(k, Layer::body);
  art.draw(k, Layer::top);
  return r.take();
}

std::vector<runtime::Image> estate_frames(const EstateArt& art, double resolution) {
  Sequence seq(art, resolution);
  std::vector<runtime::Image> frames;
  frames.reserve(kEstateFrames);
  for (int n = 0; n <= kEstateFinishedFrame; ++n) {
    Raster r(kEstateSize, kEstateSize, resolution);
    seq.frame(n, r.cr());
    frames.push_back(r.take());
  }
  // The frames after the finished one show it unchanged: they are left to whoever shows the frames.
  return frames;
}

}  // namespace presentation::art
