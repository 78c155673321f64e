// Drawing on the SDL renderer in picture units, placed through the viewport of the current target.
#include "runtime/window/sdl_canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/window/screen_surface.h"

namespace runtime::window {

namespace {

constexpr float kDirectFillPixels = 512 * 512;
constexpr int kBigFramePixels = 512 * 512;

Uint8 byte(double v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
}

bool renderer_blends(SDL_Renderer* renderer, SDL_BlendMode mode) {
  SDL_Texture* probe = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
  if (!probe) return false;
  bool ok = SDL_SetTextureBlendMode(probe, mode) == 0;
  SDL_DestroyTexture(probe);
  return ok;
}

}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, ArtSource art) : renderer_(renderer) {
  premultiplied_blend_ = SDL_ComposeCustomBlendMode(
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  premultiplied_add_ =
      SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD,
                                 SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
  // The software renderer knows only the fixed blend modes; there the art is uploaded with straight alpha.
  premultiplied_ =
      renderer_blends(renderer_, premultiplied_blend_) && renderer_blends(renderer_, premultiplied_add_);
  text_ = std::make_unique<SdlText>(renderer_);
  art_ = std::make_unique<SpriteTextures>(renderer_, premultiplied_, std::move(art));
  make_disc();
  SDL_RendererInfo info;
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && std::string_view(info.name) == "software";
  if (software_) prepared_ = std::make_unique<PreparedCopies>(renderer_, [this] { restore_target(); });
}

std::unique_ptr<SdlCanvas> SdlCanvas::make(SDL_Renderer* renderer, ArtSource art, std::string& error) {
  try {
    return std::make_unique<SdlCanvas>(renderer, std::move(art));
  } catch (const std::exception& e) {
    error = e.what();
    return nullptr;
  }
}

SdlCanvas::~SdlCanvas() {
  prepared_.reset();
  drop_layer();
  drop_discs();
  if (disc_) SDL_DestroyTexture(disc_);
  for (auto& [id, s] : surfaces_) SDL_DestroyTexture(s.texture);
}

void SdlCanvas::use_art_resolution(double resolution) {
  flush_batch();
  if (art_->resolution() == resolution) return;
  if (prepared_) prepared_->drop();
  art_->load(resolution);
}

void SdlCanvas::restore_target() {
  flush_batch();
  if (SDL_GetRenderTarget(renderer_))
    SDL_RenderSetClipRect(renderer_, nullptr);
  else
    place_on_screen();
}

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
    constexpr int kSub = 4;
    const Uint32 rgb = Uint32{c.r} << 16 | Uint32{c.g} << 8 | c.b;
    for (int y = 0; y < d; ++y)
      for (int x = 0; x < d; ++x) {
        int inside = 0;
        for (int sy = 0; sy < kSub; ++sy)
          for (int sx = 0; sx < kSub; ++sx) {
            double dx = x + (sx + 0.5) / kSub - r, dy = y + (sy + 0.5) / kSub - r;
            if (dx * dx + dy * dy <= r * r) ++inside;
          }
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

void SdlCanvas::targets_lost() {
  flush_batch();
  if (prepared_) prepared_->drop();
  drop_layer();
  for (auto& [id, s] : surfaces_) SDL_DestroyTexture(s.texture);
  surfaces_.clear();
}

void SdlCanvas::device_lost() {
  release_renderer();
  make_disc();
}

void SdlCanvas::release_renderer() {
  // What was batched was drawn on the lost device.
  batch_.vertices.clear();
  batch_.indices.clear();
  targets_lost();
  text_->forget_textures();
  drop_discs();
  art_->forget_textures();
  if (disc_) SDL_DestroyTexture(disc_);
  disc_ = nullptr;
}

void SdlCanvas::use_renderer(SDL_Renderer* renderer) {
  renderer_ = renderer;
  text_->use_renderer(renderer);
  art_->use_renderer(renderer);
  if (prepared_) prepared_->use_renderer(renderer);
  make_disc();
}

void SdlCanvas::make_disc() {
  constexpr int kSize = 64;
  disc_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kSize, kSize);
  if (!disc_) return;  // circles fall back to triangles
  std::vector<Uint32> px(kSize * kSize);
  constexpr double r = kSize / 2.0;
  constexpr int kSub = 4;  // samples per side of a pixel, for the edge's coverage
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      int inside = 0;
      for (int sy = 0; sy < kSub; ++sy)
        for (int sx = 0; sx < kSub; ++sx) {
          double dx = x + (sx + 0.5) / kSub - r, dy = y + (sy + 0.5) / kSub - r;
          if (dx * dx + dy * dy <= r * r) ++inside;
        }
      const Uint32 a = static_cast<Uint32>(std::lround(255.0 * inside / (kSub * kSub)));
      // Premultiplied white has its colour equal to its alpha; straight white stays white.
      const Uint32 v = premultiplied_ ? a : 255;
      px[static_cast<std::size_t>(y * kSize + x)] = a << 24 | v << 16 | v << 8 | v;
    }
  SDL_UpdateTexture(disc_, nullptr, px.data(), kSize * 4);
  SDL_SetTextureScaleMode(disc_, SDL_ScaleModeLinear);
}

SDL_Rect SdlCanvas::picture_rect() const {
  return {static_cast<int>(std::lround(viewport_.x)), static_cast<int>(std::lround(viewport_.y)),
          static_cast<int>(std::lround(viewport_.width)), static_cast<int>(std::lround(viewport_.height))};
}

void SdlCanvas::place_on_screen() {
  place_on(nullptr);
}

void SdlCanvas::place_on(SDL_Texture* target) {
  flush_batch();
  SDL_SetRenderTarget(renderer_, target);
  place_ = {viewport_.x, viewport_.y, viewport_.scale * (target ? 1 : ui_scale_)};
  // Nothing of the picture spills onto the bars.
  const SDL_Rect clip = picture_rect();
  SDL_RenderSetClipRect(renderer_, &clip);
  drawing_nowhere_ = false;
}

void SdlCanvas::begin_picture(Extent drawable) {
  flush_batch();
  viewport_ = fit_picture(drawable);
  text_->set_pixel_scale(viewport_.scale);
  ui_scale_ = 1;
  least_text_ = 0;
  target_ = -1;
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  // The background is the clear itself and only the bars are filled: a clear costs next to nothing, while
  // a fill of the picture costs the shading of all its pixels on a GPU or a CPU rasteriser.
  SDL_SetRenderDrawColor(renderer_, background_.r, background_.g, background_.b, 255);
  SDL_RenderClear(renderer_);
  const SDL_Rect picture = picture_rect();
  const int w = static_cast<int>(drawable.width), h = static_cast<int>(drawable.height);
  const SDL_Rect bars[4] = {{0, 0, w, picture.y},
                            {0, picture.y + picture.h, w, h - picture.y - picture.h},
                            {0, picture.y, picture.x, picture.h},
                            {picture.x + picture.w, picture.y, w - picture.x - picture.w, picture.h}};
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  for (const SDL_Rect& bar : bars)
    if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(renderer_, &bar);
  place_on_screen();
  additive_ = false;
  if (report_) report_->clear();
  if (kept_) start_kept_frame(drawable);
}

SpriteTextures::Frame* SdlCanvas::ink(int id, double frame) {
  while (more_art_ && !art_->arrived(id, frame))
    if (!more_art_()) break;
  // Drawn before anyone asked for it: it is asked for now, and drawn once it is here.
  if (fetch_art_ && !art_->arrived(id, frame)) want_art(id);
  return art_->ink(id, frame);
}

void SdlCanvas::want_art(int id) {
  if (!fetch_art_) return;
  // Every sprite is known from the start, by its geometry: its art is here once it has frames.
  const SpriteTextures::Sprite* s = art_->find(id);
  if ((s && !s->distinct.empty()) || !art_asked_.insert(id).second) return;
  fetch_art_(id);
}

void SdlCanvas::prepare_texture(SDL_Texture* t, Colour blend, double alpha) {
  const double a = std::clamp(alpha, 0.0, 1.0);
  if (premultiplied_) {
    // Premultiplied pixels need the colour scaled by the opacity too.
    SDL_SetTextureBlendMode(t, additive_ ? premultiplied_add_ : premultiplied_blend_);
    SDL_SetTextureColorMod(t, byte(blend.r / 255.0 * a), byte(blend.g / 255.0 * a),
                           byte(blend.b / 255.0 * a));
  } else {
    SDL_SetTextureBlendMode(t, additive_ ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(t, blend.r, blend.g, blend.b);
  }
  SDL_SetTextureAlphaMod(t, byte(a));
}

void SdlCanvas::sprite(int id, double frame, double x, double y, double scale_x, double scale_y,
                       double rotation, Colour blend, double alpha) {
  flush_batch();
  if (drawing_nowhere_ || scale_x == 0 || scale_y == 0 || alpha <= 0) return;
  if (keep({DrawCall::Kind::sprite, false, id, 0, {frame, x, y, scale_x, scale_y, rotation, alpha}, blend}))
    return;
  SpriteTextures::Frame* f = ink(id, frame);
  const SpriteTextures::Sprite* s = art_->find(id);
  if (!f || !s) return;
  const SpriteInfo& info = s->info;
  const double res = s->resolution;
  const double sx = std::fabs(scale_x), sy = std::fabs(scale_y);
  // Offsets from the frame's top-left corner as drawn, so after mirroring: a mirrored sprite turns about
  // the same origin, which then lies on the other side of its rectangle, and so does its ink.
  const double ink_w = f->w / res, ink_h = f->h / res;
  const double ink_left = scale_x < 0 ? info.width - (f->x / res + ink_w) : f->x / res;
  const double ink_top = scale_y < 0 ? info.height - (f->y / res + ink_h) : f->y / res;
  const double origin_left = scale_x < 0 ? info.width - info.origin_x : info.origin_x;
  const double origin_top = scale_y < 0 ? info.height - info.origin_y : info.origin_y;
  SDL_FPoint corner = at(x + (ink_left - origin_left) * sx, y + (ink_top - origin_top) * sy);
  SDL_FRect dst{corner.x, corner.y, static_cast<float>(ink_w * sx * place_.scale),
                static_cast<float>(ink_h * sy * place_.scale)};
  SDL_FPoint centre{static_cast<float>((origin_left - ink_left) * sx * place_.scale),
                    static_cast<float>((origin_top - ink_top) * sy * place_.scale)};
  if (prepared_ && !plain_ && !replaying_ && rotation == 0 && scale_x > 0 && scale_y > 0 &&
      prepared_->draw(*art_, *f, dst, blend, alpha, additive_,
                      screen_ && !SDL_GetRenderTarget(renderer_) ? screen_() : nullptr))
    return;
  if (!software_ && sparing_ && !plain_ && rotation == 0 && scale_x > 0 && scale_y > 0)
    if (const SmoothMesh* mesh = art_->mesh(*f)) {
      draw_mesh(*mesh, dst, f->w, f->h, blend, alpha);
      return;
    }
  SDL_Texture* texture = art_->texture(*f);
  if (!texture) return;
  if (replaying_ && software_ && f->w * f->h >= kBigFramePixels) layer_art_.push_back(f);
  int flip = (scale_x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (scale_y < 0 ? SDL_FLIP_VERTICAL : 0);
  prepare_texture(texture, blend, alpha);
  choose_sampling(texture, dst, f->w, f->h, rotation == 0 && flip == 0);
  if (rotation == 0 && flip == 0 && sparing_ && !plain_) {
    if (!f->parts.empty()) {
      // Only the parts with ink, each where it lies in the whole.
      const float kx = dst.w / static_cast<float>(f->w), ky = dst.h / static_cast<float>(f->h);
      for (const SDL_Rect& part : f->parts) {
        const SDL_FRect to{dst.x + static_cast<float>(part.x) * kx, dst.y + static_cast<float>(part.y) * ky,
                           static_cast<float>(part.w) * kx, static_cast<float>(part.h) * ky};
        SDL_RenderCopyF(renderer_, texture, &part, &to);
      }
      return;
    }
  }
  // The game turns counter-clockwise, SDL clockwise.
  SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, -rotation, &centre,
                    static_cast<SDL_RendererFlip>(flip));
}

void SdlCanvas::sprite_part(int id, double frame, double left, double top, double width, double height,
                            double x, double y, Colour blend, double alpha) {
  flush_batch();
  if (drawing_nowhere_ || width <= 0 || height <= 0 || alpha <= 0) return;
  if (keep(
          {DrawCall::Kind::sprite_part, false, id, 0, {frame, left, top, width, height, x, y, alpha}, blend}))
    return;
  SpriteTextures::Frame* f = ink(id, frame);
  const SpriteTextures::Sprite* s = art_->find(id);
  if (!f || !s) return;
  // Only the part that has ink is drawn, where it would be had the whole part been there.
  const double res = s->resolution;
  const double ink_l = f->x / res, ink_t = f->y / res;
  double l = std::max(ink_l, left), t = std::max(ink_t, top);
  double r = std::min(ink_l + f->w / res, left + width), b = std::min(ink_t + f->h / res, top + height);
  if (r <= l || b <= t) return;
  const int x0 = static_cast<int>(std::lround((l - ink_l) * res)),
            x1 = static_cast<int>(std::lround((r - ink_l) * res));
  const int y0 = static_cast<int>(std::lround((t - ink_t) * res)),
            y1 = static_cast<int>(std::lround((b - ink_t) * res));
  SDL_Rect src{x0, y0, std::min(x1, f->w) - x0, std::min(y1, f->h) - y0};
  if (src.w <= 0 || src.h <= 0) return;
  SDL_FPoint corner = at(x + (l - left), y + (t - top));
  SDL_FRect dst{corner.x, corner.y, static_cast<float>((r - l) * place_.scale),
                static_cast<float>((b - t) * place_.scale)};
  SDL_Texture* texture = art_->texture(*f);
  if (!texture) return;
  prepare_texture(texture, blend, alpha);
  SDL_RenderCopyF(renderer_, texture, &src, &dst);
}

void SdlCanvas::choose_sampling(SDL_Texture* t, const SDL_FRect& dst, int w, int h, bool straight) {
  if (software_) return;
  // Drawn texel for pixel, smoothing only costs: each pixel's centre falls on its texel's centre.
  auto whole = [](float v) { return std::fabs(v - std::round(v)) < 1e-3f; };
  const bool one_to_one = sparing_ && !plain_ && straight &&
                          std::fabs(dst.w - static_cast<float>(w)) < 1e-3f &&
                          std::fabs(dst.h - static_cast<float>(h)) < 1e-3f && whole(dst.x) && whole(dst.y);
  const SDL_ScaleMode wanted = one_to_one ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
  SDL_ScaleMode now = SDL_ScaleModeLinear;
  if (SDL_GetTextureScaleMode(t, &now) != 0 || now == wanted) return;
  // SDL sets the mode at once, not in its queue of draws: what was queued with this texture is drawn first.
  // The texture is bound by the change, so it must be the next one drawn, as it is here.
  SDL_RenderFlush(renderer_);
  SDL_SetTextureScaleMode(t, wanted);
}

void SdlCanvas::draw_mesh(const SmoothMesh& mesh, const SDL_FRect& dst, int w, int h, Colour blend,
                          double alpha) {
  flush_batch();
  // The colours the texture would have been modulated by, worked into the points' own.
  const double a = std::clamp(alpha, 0.0, 1.0);
  const int mr = byte(blend.r / 255.0 * a), mg = byte(blend.g / 255.0 * a), mb = byte(blend.b / 255.0 * a),
            ma = byte(a);
  auto mod = [](std::uint32_t v, int m) {
    return static_cast<Uint8>((v * static_cast<std::uint32_t>(m) + 127) / 255);
  };
  const float kx = dst.w / static_cast<float>(w), ky = dst.h / static_cast<float>(h);
  std::vector<SDL_Vertex>& points = mesh_points_;
  points.clear();
  std::size_t i = 0;
  for (float y : mesh.ys)
    for (float x : mesh.xs) {
      const std::uint32_t c = mesh.colours[i++];
      points.push_back(
          {{dst.x + x * kx, dst.y + y * ky},
           {mod((c >> 16) & 0xFF, mr), mod((c >> 8) & 0xFF, mg), mod(c & 0xFF, mb), mod(c >> 24, ma)},
           {0, 0}});
    }
  SDL_SetRenderDrawBlendMode(renderer_, additive_ ? premultiplied_add_ : premultiplied_blend_);
  SDL_RenderGeometry(renderer_, nullptr, points.data(), static_cast<int>(points.size()),
                     mesh.triangles.data(), static_cast<int>(mesh.triangles.size()));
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
    add_fan(nullptr, additive_ ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND, vertices.data(), count);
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

void SdlCanvas::add_fan(SDL_Texture* texture, SDL_BlendMode blend, const SDL_Vertex* vertices, int count) {
  if (!batch_.vertices.empty() && (batch_.texture != texture || batch_.blend != blend)) flush_batch();
  batch_.texture = texture;
  batch_.blend = blend;
  const int first = static_cast<int>(batch_.vertices.size());
  batch_.vertices.insert(batch_.vertices.end(), vertices, vertices + count);
  for (int i = 1; i + 1 < count; ++i)
    batch_.indices.insert(batch_.indices.end(), {first, first + i, first + i + 1});
}

void SdlCanvas::flush_batch() {
  if (batch_.vertices.empty()) return;
  if (batch_.texture) {
    SDL_SetTextureBlendMode(batch_.texture, batch_.blend);
    SDL_SetTextureColorMod(batch_.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(batch_.texture, 255);
  } else {
    SDL_SetRenderDrawBlendMode(renderer_, batch_.blend);
  }
  SDL_RenderGeometry(renderer_, batch_.texture, batch_.vertices.data(),
                     static_cast<int>(batch_.vertices.size()), batch_.indices.data(),
                     static_cast<int>(batch_.indices.size()));
  batch_.vertices.clear();
  batch_.indices.clear();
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
    add_fan(disc_, blend, quad, 4);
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

void SdlCanvas::text(std::string_view s, double x, double y, const TextStyle& style) {
  flush_batch();
  if (drawing_nowhere_ || style.alpha <= 0 || s.empty()) return;
  const double g = grow(style.font);
  if (report_ && target_ < 0) {
    // In picture units: the screen's units at the UI scale.
    LaidText t = laid_text(s, x, y, style, g);
    const double u = ui_scale_;
    t.box = {t.box.left * u, t.box.top * u, t.box.right * u, t.box.bottom * u};
    t.size *= u;
    report_->texts.push_back(std::move(t));
  } else if (report_) {
    if (auto it = surfaces_.find(target_); it != surfaces_.end())
      it->second.texts.push_back(laid_text(s, x, y, style, g));
  }
  if (text_hidden_) return;
  DrawCall call{DrawCall::Kind::text, false, 0, 0, {x, y}, {}};
  call.text = s;
  call.style = style;
  if (keep(std::move(call))) return;
  text_->draw(s, x, y, style, place_, additive_, g);
}

LaidText SdlCanvas::laid_text(std::string_view s, double x, double y, const TextStyle& style, double grow) {
  const double w = style.wrap_width > 0 ? std::min(text_width(s, style.font), style.wrap_width)
                                        : text_width(s, style.font);
  const double h = text_height(s, style.font, style.wrap_width);
  double left = x, top = y;
  if (style.halign == HAlign::centre) left -= w / 2;
  if (style.halign == HAlign::right) left -= w;
  if (style.valign == VAlign::middle) top -= h / 2;
  if (style.valign == VAlign::bottom) top -= h;
  return {std::string(s),
          {left, top, left + w, top + h},
          SdlText::size(style.font) * grow,
          style.colour,
          style.alpha,
          additive_};
}

void SdlCanvas::report_surface(const Surface& s, double left, double top, double width, double height,
                               double x, double y) {
  if (!report_ || target_ >= 0) return;
  const double u = ui_scale_;
  for (const LaidText& t : s.texts) {
    const Box b{std::max(t.box.left, left), std::max(t.box.top, top), std::min(t.box.right, left + width),
                std::min(t.box.bottom, top + height)};
    if (b.right <= b.left || b.bottom <= b.top) continue;
    LaidText shown = t;
    shown.box = {(x + b.left - left) * u, (y + b.top - top) * u, (x + b.right - left) * u,
                 (y + b.bottom - top) * u};
    shown.size *= u;
    report_->texts.push_back(std::move(shown));
  }
}

void SdlCanvas::set_ui_scale(double scale, double least_text) {
  if (scale <= 0) scale = 1;
  if (scale == ui_scale_ && least_text == least_text_) return;
  flush_batch();
  // The kept layer holds calls at the picture's own scale: it is laid before anything scaled is drawn.
  if (kept_ && scale != 1) kept_->end_frame(*this);
  ui_scale_ = scale;
  least_text_ = least_text;
  if (!SDL_GetRenderTarget(renderer_)) place_.scale = viewport_.scale * ui_scale_;
}

double SdlCanvas::grow(Font f) const {
  if (least_text_ <= 0 || SDL_GetRenderTarget(renderer_)) return 1;
  return std::max(1.0, least_text_ / (SdlText::size(f) * ui_scale_));
}

void SdlCanvas::touch_area(std::string_view name, double left, double top, double right, double bottom) {
  const double u = ui_scale_;
  if (report_ && !SDL_GetRenderTarget(renderer_))
    report_->touches.push_back({std::string(name), {left * u, top * u, right * u, bottom * u}});
}

int SdlCanvas::create_surface(int width, int height) {
  flush_batch();
  Surface s;
  s.width = std::max(1, width);
  s.height = std::max(1, height);
  // As sharp as the picture is on screen at the time it is made.
  s.scale = std::max(1.0, viewport_.scale);
  s.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                static_cast<int>(std::ceil(s.width * s.scale)),
                                static_cast<int>(std::ceil(s.height * s.scale)));
  int id = next_surface_++;
  if (!s.texture) return id;  // never exists: the owner will ask again
  SDL_SetTextureBlendMode(s.texture, premultiplied_ ? premultiplied_blend_ : SDL_BLENDMODE_BLEND);
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, s.texture);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  SDL_SetRenderTarget(renderer_, previous);
  if (!previous) place_on_screen();
  surfaces_.emplace(id, s);
  return id;
}

void SdlCanvas::set_target(int surface) {
  flush_batch();
  target_ = surface;
  auto it = surfaces_.find(surface);
  if (it == surfaces_.end()) {
    drawing_nowhere_ = true;
    return;
  }
  ++it->second.generation;  // whatever is drawn now changes what it shows
  target_ = surface;
  SDL_SetRenderTarget(renderer_, it->second.texture);
  SDL_RenderSetClipRect(renderer_, nullptr);
  place_ = {0, 0, it->second.scale};
  drawing_nowhere_ = false;
}

void SdlCanvas::reset_target() {
  target_ = -1;
  place_on_screen();
}

void SdlCanvas::clear_target(Colour c, double alpha) {
  flush_batch();
  if (drawing_nowhere_) return;
  if (keep({DrawCall::Kind::clear, false, 0, 0, {alpha}, c})) return;
  const double a = std::clamp(alpha, 0.0, 1.0);
  if (auto it = surfaces_.find(target_); it != surfaces_.end()) it->second.texts.clear();
  if (SDL_GetRenderTarget(renderer_)) {
    // Surfaces hold premultiplied pixels, as blending onto a transparent target leaves them.
    SDL_SetRenderDrawColor(renderer_, byte(c.r / 255.0 * a), byte(c.g / 255.0 * a), byte(c.b / 255.0 * a),
                           byte(a));
    SDL_RenderClear(renderer_);
    return;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
  SDL_FRect all{static_cast<float>(viewport_.x), static_cast<float>(viewport_.y),
                static_cast<float>(viewport_.width), static_cast<float>(viewport_.height)};
  SDL_RenderFillRectF(renderer_, &all);
}

void SdlCanvas::draw_surface(int surface, double x, double y, double alpha) {
  flush_batch();
  if (drawing_nowhere_ || alpha <= 0) return;
  auto it = surfaces_.find(surface);
  if (it == surfaces_.end()) return;
  if (keep({DrawCall::Kind::surface, false, surface, it->second.generation, {x, y, alpha}, {}})) return;
  const Surface& s = it->second;
  report_surface(s, 0, 0, s.width, s.height, x, y);
  prepare_texture(s.texture, kWhite, alpha);
  SDL_FPoint corner = at(x, y);
  SDL_FRect dst{corner.x, corner.y, static_cast<float>(s.width * place_.scale),
                static_cast<float>(s.height * place_.scale)};
  SDL_RenderCopyF(renderer_, s.texture, nullptr, &dst);
}

void SdlCanvas::draw_surface_part(int surface, double left, double top, double width, double height, double x,
                                  double y, double alpha) {
  flush_batch();
  if (drawing_nowhere_ || alpha <= 0) return;
  auto it = surfaces_.find(surface);
  if (it == surfaces_.end()) return;
  if (keep({DrawCall::Kind::surface_part,
            false,
            surface,
            it->second.generation,
            {left, top, width, height, x, y, alpha},
            {}}))
    return;
  const Surface& s = it->second;
  const double l = std::max(left, 0.0), t = std::max(top, 0.0);
  const double r = std::min(left + width, static_cast<double>(s.width)),
               b = std::min(top + height, static_cast<double>(s.height));
  if (r <= l || b <= t) return;
  report_surface(s, left, top, width, height, x, y);
  SDL_Rect src{static_cast<int>(std::lround(l * s.scale)), static_cast<int>(std::lround(t * s.scale)),
               static_cast<int>(std::lround((r - l) * s.scale)),
               static_cast<int>(std::lround((b - t) * s.scale))};
  prepare_texture(s.texture, kWhite, alpha);
  SDL_FPoint corner = at(x + (l - left), y + (t - top));
  SDL_FRect dst{corner.x, corner.y, static_cast<float>((r - l) * place_.scale),
                static_cast<float>((b - t) * place_.scale)};
  SDL_RenderCopyF(renderer_, s.texture, &src, &dst);
}

void SdlCanvas::set_kept_layer(bool on) {
  if (on == static_cast<bool>(kept_)) return;
  drop_layer();
  kept_ = on ? std::make_unique<KeptLayer>() : nullptr;
}

void SdlCanvas::end_picture() {
  flush_batch();
  if (kept_) kept_->end_frame(*this);
  flush_batch();
}

void SdlCanvas::drop_layer() {
  if (layer_) SDL_DestroyTexture(layer_);
  layer_ = nullptr;
  layer_read_ = false;
  if (kept_) kept_->forget();
}

void SdlCanvas::start_kept_frame(Extent drawable) {
  const int w = static_cast<int>(drawable.width), h = static_cast<int>(drawable.height);
  if (layer_w_ != w || layer_h_ != h) {
    drop_layer();
    layer_w_ = w, layer_h_ = h;
  }
  kept_->start_frame();
}

bool SdlCanvas::make_layer() {
  layer_ =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, layer_w_, layer_h_);
  if (!layer_) return false;
  SDL_SetTextureBlendMode(layer_, premultiplied_ ? premultiplied_blend_ : SDL_BLENDMODE_BLEND);
  layer_read_ = false;
  return true;
}

bool SdlCanvas::keep(DrawCall call) {
  if (!kept_ || layer_broken_ || replaying_ || plain_ || ui_scale_ != 1 || SDL_GetRenderTarget(renderer_))
    return false;
  call.additive = additive_;
  return kept_->take(call, *this);
}

void SdlCanvas::replay(const DrawCall& c) {
  const auto& v = c.v;
  switch (c.kind) {
    case DrawCall::Kind::sprite:
      sprite(c.id, v[0], v[1], v[2], v[3], v[4], v[5], c.colour, v[6]);
      break;
    case DrawCall::Kind::sprite_part:
      sprite_part(c.id, v[0], v[1], v[2], v[3], v[4], v[5], v[6], c.colour, v[7]);
      break;
    case DrawCall::Kind::rect:
      rect(v[0], v[1], v[2], v[3], c.colour, v[4]);
      break;
    case DrawCall::Kind::circle:
      circle(v[0], v[1], v[2], c.colour, v[3]);
      break;
    case DrawCall::Kind::line:
      line(v[0], v[1], v[2], v[3], v[4], c.colour, v[5]);
      break;
    case DrawCall::Kind::triangle:
      triangle(v[0], v[1], v[2], v[3], v[4], v[5], c.colour, v[6]);
      break;
    case DrawCall::Kind::text:
      text(c.text, v[0], v[1], c.style);
      break;
    case DrawCall::Kind::surface:
      draw_surface(c.id, v[0], v[1], v[2]);
      break;
    case DrawCall::Kind::surface_part:
      draw_surface_part(c.id, v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
      break;
    case DrawCall::Kind::clear:
      // On the layer a clear of the screen is a fill of the picture: its target is the layer now.
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(renderer_, c.colour.r, c.colour.g, c.colour.b, 255);
      {
        SDL_FRect all{static_cast<float>(viewport_.x), static_cast<float>(viewport_.y),
                      static_cast<float>(viewport_.width), static_cast<float>(viewport_.height)};
        SDL_RenderFillRectF(renderer_, &all);
      }
      break;
  }
}

void SdlCanvas::replay_all(const DrawCall* calls, std::size_t count) {
  const bool additive = additive_;
  replaying_ = true;
  for (std::size_t i = 0; i < count; ++i) {
    additive_ = calls[i].additive;
    replay(calls[i]);
  }
  replaying_ = false;
  additive_ = additive;
}

void SdlCanvas::into_layer(const DrawCall* calls, std::size_t count) {
  if (!layer_ && !make_layer()) {
    // No layer to be had: from now on every call is drawn as it comes, these ones at once.
    layer_broken_ = true;
    replay_all(calls, count);
    return;
  }
  place_on(layer_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  replay_all(calls, count);
  layer_read_ = false;
  place_on_screen();
  // On the software renderer the big pictures in the layer are drawn from it, or blended from their kept
  // copies: their own textures go until the layer is drawn again.
  SDL_RenderFlush(renderer_);
  for (SpriteTextures::Frame* f : layer_art_) art_->drop_texture(*f);
  layer_art_.clear();
}

void SdlCanvas::lay_layer() {
  flush_batch();
  if (layer_broken_) return;
  SDL_Surface* screen = screen_ ? screen_() : nullptr;
  if (!premultiplied_ && blends_directly(screen)) {
    // The layer holds premultiplied pixels, which SDL's software blitter cannot lay over anything: they are
    // read once a change and laid here, only where the layer has ink.
    if (!layer_read_) {
      if (!layer_) return;
      std::vector<std::uint32_t> all(static_cast<std::size_t>(layer_w_) * static_cast<std::size_t>(layer_h_));
      SDL_SetRenderTarget(renderer_, layer_);
      const bool read =
          SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, all.data(), layer_w_ * 4) == 0;
      place_on_screen();
      if (!read) return;
      // SDL's blitter leaves 253 for the alpha of anything blended over an opaque pixel (it shifts where it
      // should divide): such pixels are opaque, and laid as such they show exactly what was drawn.
      for (std::uint32_t& p : all)
        if ((p >> 24) >= 253) p |= 0xFF000000u;
      // Only the part with ink is kept, and the texture goes: the next change draws the layer again whole.
      layer_ink_ = ink_rect(all.data(), layer_w_, layer_h_);
      layer_pixels_.clear();
      for (int y = layer_ink_.y; y < layer_ink_.y + layer_ink_.h; ++y) {
        const std::uint32_t* row = all.data() +
                                   static_cast<std::size_t>(y) * static_cast<std::size_t>(layer_w_) +
                                   static_cast<std::size_t>(layer_ink_.x);
        layer_pixels_.insert(layer_pixels_.end(), row, row + layer_ink_.w);
      }
      layer_pixels_.shrink_to_fit();
      SDL_DestroyTexture(layer_);
      layer_ = nullptr;
      layer_read_ = true;
    }
    if (layer_ink_.w > 0)
      blend_premultiplied_onto(renderer_, screen, layer_pixels_.data(), layer_ink_.w, layer_ink_);
    return;
  }
  SDL_SetTextureColorMod(layer_, 255, 255, 255);
  SDL_SetTextureAlphaMod(layer_, 255);
  SDL_RenderCopy(renderer_, layer_, nullptr, nullptr);
}

}  // namespace runtime::window
