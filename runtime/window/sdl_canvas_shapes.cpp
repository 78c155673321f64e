// Shapes on the canvas: rectangles, circles, lines and triangles as geometry, small circles from a disc
// texture (or, on the software renderer, from discs made at their colour and size), batched where that is
// cheaper.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "runtime/window/screen_surface.h"
#include "runtime/window/sdl_canvas.h"

namespace runtime::window {

namespace {

constexpr float kDirectFillPixels = 512 * 512;
// Samples per side of a pixel, for a disc's coverage of its edge pixels.
constexpr int kSub = 4;

// How many of the pixel's kSub by kSub samples lie inside the disc of radius r about (r, r).
int samples_inside(int x, int y, double r) {
  int inside = 0;
  for (int sy = 0; sy < kSub; ++sy)
    for (int sx = 0; sx < kSub; ++sx) {
      double dx = x + (sx + 0.5) / kSub - r, dy = y + (sy + 0.5) / kSub - r;
      if (dx * dx + dy * dy <= r * r) ++inside;
    }
  return inside;
}

}  // namespace

void SdlCanvas::drop_discs() {
  for (auto& [key, t] : discs_) SDL_DestroyTexture(t);
  discs_.clear();
}

bool SdlCanvas::draw_cached_disc(SDL_FPoint centre, double pixels, Colour c, double alpha) {
  const int d = std::max(1, static_cast<int>(std::lround(2 * pixels)));
  const int q = std::clamp(static_cast<int>(std::lround(alpha * 32)), 1, 32);
  const Uint64 key = Uint64{c.r} << 40 | Uint64{c.g} << 32 | Uint64{c.b} << 24 | Uint64(q) << 16 | Uint64(d);
  SDL_Texture*& t = discs_[key];
  if (!t) {
    if (discs_.size() > 256) {
      // Bounded: a burst of new colours starts the cache afresh rather than growing it.
      drop_discs();
      return draw_cached_disc(centre, pixels, c, alpha);
    }
    t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, d, d);
    if (!t) {
      discs_.erase(key);
      return false;
    }
    std::vector<Uint32> px(static_cast<std::size_t>(d * d));
    const double r = d / 2.0;
    const Uint32 rgb = Uint32{c.r} << 16 | Uint32{c.g} << 8 | c.b;
    for (int y = 0; y < d; ++y)
      for (int x = 0; x < d; ++x) {
        const int inside = samples_inside(x, y, r);
        const auto a = static_cast<Uint32>(std::lround(255.0 * q / 32 * inside / (kSub * kSub)));
        px[static_cast<std::size_t>(y * d + x)] = a << 24 | rgb;
      }
    SDL_UpdateTexture(t, nullptr, px.data(), d * 4);
  }
  SDL_SetTextureBlendMode(t, additive_ ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
  SDL_Rect dst{static_cast<int>(std::lround(centre.x - d / 2.0)),
               static_cast<int>(std::lround(centre.y - d / 2.0)), d, d};
  SDL_RenderCopy(renderer_, t, nullptr, &dst);
  return true;
}

void SdlCanvas::make_disc() {
  constexpr int kSize = 64;
  disc_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kSize, kSize);
  if (!disc_) return;  // circles fall back to triangles
  std::vector<Uint32> px(kSize * kSize);
  constexpr double r = kSize / 2.0;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const int inside = samples_inside(x, y, r);
      const Uint32 a = static_cast<Uint32>(std::lround(255.0 * inside / (kSub * kSub)));
      // Premultiplied white has its colour equal to its alpha; straight white stays white.
      const Uint32 v = premultiplied_ ? a : 255;
      px[static_cast<std::size_t>(y * kSize + x)] = a << 24 | v << 16 | v << 8 | v;
    }
  SDL_UpdateTexture(disc_, nullptr, px.data(), kSize * 4);
  SDL_SetTextureScaleMode(disc_, SDL_ScaleModeLinear);
}

void SdlCanvas::prepare_shapes(Colour c, double alpha, SDL_Color& out) {
  SDL_SetRenderDrawBlendMode(renderer_, additive_ ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
  out = SDL_Color{c.r, c.g, c.b, byte(alpha)};
}

void SdlCanvas::rect(double x1, double y1, double x2, double y2, Colour c, double alpha) {
  flush_batch();
  if (drawing_nowhere_ || alpha <= 0) return;
  if (keep({DrawCall::Kind::rect, false, 0, 0, {x1, y1, x2, y2, alpha}, c})) return;
  SDL_Color colour;
  prepare_shapes(c, alpha, colour);
  SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
  SDL_FPoint a = at(std::min(x1, x2), std::min(y1, y2));
  SDL_FPoint b = at(std::max(x1, x2), std::max(y1, y2));
  SDL_FRect r{a.x, a.y, b.x - a.x, b.y - a.y};
  // A veil over the whole picture: the software renderer's blend fill is slow, the same fill here is not.
  if (screen_ && !plain_ && !additive_ && r.w * r.h >= kDirectFillPixels && !SDL_GetRenderTarget(renderer_)) {
    SDL_Surface* screen = screen_();
    if (blends_directly(screen)) {
      fill_onto(renderer_, screen, r, colour);
      return;
    }
  }
  SDL_RenderFillRectF(renderer_, &r);
}

void SdlCanvas::fill_polygon(const SDL_FPoint* points, int count, Colour c, double alpha) {
  std::vector<SDL_Vertex> vertices(static_cast<std::size_t>(count));
  if (batches()) {
    const SDL_Color colour{c.r, c.g, c.b, byte(alpha)};
    for (int i = 0; i < count; ++i)
      vertices[static_cast<std::size_t>(i)] = SDL_Vertex{points[i], colour, {0, 0}};
    batch_.add_fan(renderer_, nullptr, additive_ ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND, vertices.data(),
                   count);
    return;
  }
  SDL_Color colour;
  prepare_shapes(c, alpha, colour);
  for (int i = 0; i < count; ++i)
    vertices[static_cast<std::size_t>(i)] = SDL_Vertex{points[i], colour, {0, 0}};
  // A fan from the first point: every shape drawn here is convex.
  std::vector<int> indices;
  indices.reserve(static_cast<std::size_t>(count - 2) * 3);
  for (int i = 1; i + 1 < count; ++i) indices.insert(indices.end(), {0, i, i + 1});
  SDL_RenderGeometry(renderer_, nullptr, vertices.data(), count, indices.data(),
                     static_cast<int>(indices.size()));
}

void SdlCanvas::circle(double x, double y, double radius, Colour c, double alpha) {
  if (drawing_nowhere_ || alpha <= 0 || radius <= 0) return;
  if (keep({DrawCall::Kind::circle, false, 0, 0, {x, y, radius, alpha}, c})) return;
  const double pixels = radius * place_.scale;
  if (software_ && !plain_ && pixels <= 32 && draw_cached_disc(at(x, y), pixels, c, alpha)) return;
  if (disc_ && batches() && pixels <= 32) {
    // The colour and opacity the disc's texture would be modulated by, carried by its corners instead.
    const double a = std::clamp(alpha, 0.0, 1.0);
    const double k = premultiplied_ ? a : 1.0;
    const SDL_Color colour{byte(c.r / 255.0 * k), byte(c.g / 255.0 * k), byte(c.b / 255.0 * k), byte(a)};
    const SDL_FPoint centre = at(x, y);
    const auto p = static_cast<float>(pixels);
    const SDL_Vertex quad[4] = {{{centre.x - p, centre.y - p}, colour, {0, 0}},
                                {{centre.x + p, centre.y - p}, colour, {1, 0}},
                                {{centre.x + p, centre.y + p}, colour, {1, 1}},
                                {{centre.x - p, centre.y + p}, colour, {0, 1}}};
    const SDL_BlendMode blend = premultiplied_ ? (additive_ ? premultiplied_add_ : premultiplied_blend_)
                                               : (additive_ ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    batch_.add_fan(renderer_, disc_, blend, quad, 4);
    return;
  }
  if (disc_ && !plain_ && pixels <= 32) {
    prepare_texture(disc_, c, alpha);
    SDL_FPoint centre = at(x, y);
    const auto p = static_cast<float>(pixels);
    SDL_FRect dst{centre.x - p, centre.y - p, 2 * p, 2 * p};
    SDL_RenderCopyF(renderer_, disc_, nullptr, &dst);
    return;
  }
  const int segments = std::clamp(static_cast<int>(std::ceil(pixels)), 12, 96);
  std::vector<SDL_FPoint> points;
  points.reserve(static_cast<std::size_t>(segments));
  for (int i = 0; i < segments; ++i) {
    double t = 2 * std::numbers::pi * i / segments;
    points.push_back(at(x + radius * std::cos(t), y + radius * std::sin(t)));
  }
  fill_polygon(points.data(), segments, c, alpha);
}

void SdlCanvas::line(double x1, double y1, double x2, double y2, double width, Colour c, double alpha) {
  if (drawing_nowhere_ || alpha <= 0) return;
  if (keep({DrawCall::Kind::line, false, 0, 0, {x1, y1, x2, y2, width, alpha}, c})) return;
  double dx = x2 - x1, dy = y2 - y1;
  double length = std::hypot(dx, dy);
  if (length == 0) return;
  // A line is a quad with `width` across, at least one drawable pixel so thin lines do not vanish.
  double half = std::max(width, 1 / place_.scale) / 2;
  double nx = -dy / length * half, ny = dx / length * half;
  SDL_FPoint quad[4] = {at(x1 + nx, y1 + ny), at(x2 + nx, y2 + ny), at(x2 - nx, y2 - ny),
                        at(x1 - nx, y1 - ny)};
  fill_polygon(quad, 4, c, alpha);
}

void SdlCanvas::triangle(double x1, double y1, double x2, double y2, double x3, double y3, Colour c,
                         double alpha) {
  if (drawing_nowhere_ || alpha <= 0) return;
  if (keep({DrawCall::Kind::triangle, false, 0, 0, {x1, y1, x2, y2, x3, y3, alpha}, c})) return;
  SDL_FPoint tri[3] = {at(x1, y1), at(x2, y2), at(x3, y3)};
  fill_polygon(tri, 3, c, alpha);
}

}  // namespace runtime::window
