// Sprites on the canvas: whole or in part, mirrored, turned, tinted and faded, from the art's textures, its
// prepared copies on the software renderer or the meshes of smooth frames.
#include <algorithm>
#include <cmath>
#include <vector>

#include "runtime/window/sdl_canvas.h"

namespace runtime::window {

namespace {

constexpr int kBigFramePixels = 512 * 512;

}  // namespace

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

}  // namespace runtime::window
