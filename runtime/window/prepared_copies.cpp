// Big sprites on the software renderer from copies with their size, tint and opacity baked in.
#include "runtime/window/prepared_copies.h"

#include <algorithm>
#include <cmath>

#include "runtime/window/pixel_blend.h"
#include "runtime/window/screen_surface.h"

namespace runtime::window {

void PreparedCopies::let_go(Copy& c) {
  if (c.full) SDL_DestroyTexture(c.full);
  if (c.faded) SDL_DestroyTexture(c.faded);
  // The null pointers make a second call harmless and tell draw() that there is no texture to use.
  // Pixels held in `pixels` or `alpha` are not touched.
  c.full = c.faded = nullptr;
}

void PreparedCopies::drop() {
  for (auto& [source, c] : copies_) let_go(c);
  copies_.clear();
}

void PreparedCopies::drop_idle(std::uint64_t now) {
  swept_at_ = now;
  for (auto it = copies_.begin(); it != copies_.end();) {
    // The difference is unsigned, so a `drawn_at` later than `now` would wrap to a huge age and
    // drop the copy.
    if (now - it->second.drawn_at < kIdleMs) {
      ++it;
      continue;
    }
    let_go(it->second);
    // erase() returns the next entry, so this path does not step the iterator. The remembered
    // request goes with the entry, and the sprite must again be asked for twice before it gets a
    // copy.
    it = copies_.erase(it);
  }
}

std::size_t PreparedCopies::kept_bytes() const {
  std::size_t n = 0;
  // Textures are not counted. A copy of one colour counts one byte a pixel instead of four.
  for (const auto& [source, c] : copies_) n += c.pixels.size() * sizeof(std::uint32_t) + c.alpha.size();
  return n;
}

namespace {

// Straight alpha: only the alpha channel scales.
void fade(std::vector<std::uint32_t>& pixels, int step) {
  const auto s = static_cast<std::uint32_t>(step);
  constexpr std::uint32_t half = PreparedCopies::kOpacitySteps / 2;
  for (std::uint32_t& p : pixels) {
    const std::uint32_t a = p >> 24;
    // This is the formula blend_row uses for its fade, so both ways of drawing round alike: alpha
    // 255 at step 16 gives (4080 + 32) / 64 = 64.
    if (a != 0) p = ((a * s + half) / PreparedCopies::kOpacitySteps) << 24 | (p & 0xFFFFFFu);
  }
}

}  // namespace

bool PreparedCopies::make_full(Copy& c, SDL_Texture* source, int w, int h, Colour tint) {
  let_go(c);
  c.faded_step = 0;
  std::vector<std::uint32_t>().swap(c.pixels);
  std::vector<std::uint8_t>().swap(c.alpha);
  c.full = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!c.full) return false;
  // draw() has already stored this tint's key in c.tint, so it names the colour baked in below.
  c.ready_w = w, c.ready_h = h, c.ready_tint = c.tint;
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, c.full);
  // Without blending, the source's alpha is copied along with its colour, and the new texture's
  // undefined contents cannot show through.
  SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(source, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(source, 255);
  // Null rectangles stretch the whole source over the whole target, so the scaling is paid for
  // here, once.
  SDL_RenderCopy(renderer_, source, nullptr, nullptr);
  SDL_SetRenderTarget(renderer_, previous);
  restore_target_();
  return true;
}

bool PreparedCopies::make_faded(Copy& c, int step) {
  const int w = c.ready_w, h = c.ready_h;
  // A later opacity step reuses this texture. Its size still fits, because make_full() frees both
  // textures together.
  if (!c.faded) {
    c.faded = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (!c.faded) return false;
  }
  pixels_.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, c.full);
  const bool read =
      SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels_.data(), w * 4) == 0;
  SDL_SetRenderTarget(renderer_, previous);
  restore_target_();
  if (!read) return false;
  fade(pixels_, step);
  if (SDL_UpdateTexture(c.faded, nullptr, pixels_.data(), w * 4) != 0) return false;
  // Set only after the upload worked, so a failed step is tried again at the next draw.
  c.faded_step = step;
  return true;
}

bool PreparedCopies::keep_pixels(Copy& c) {
  const int w = c.ready_w, h = c.ready_h;
  c.pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, c.full);
  const bool read =
      SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, c.pixels.data(), w * 4) == 0;
  SDL_SetRenderTarget(renderer_, previous);
  restore_target_();
  // The texture goes whether or not the read worked, and only after it has stopped being the
  // render target. After a failed read nothing is kept, so the next draw starts over.
  SDL_DestroyTexture(c.full);
  c.full = nullptr;
  if (!read) {
    std::vector<std::uint32_t>().swap(c.pixels);
    return false;
  }
  keep_one_colour(c);
  return true;
}

void PreparedCopies::keep_one_colour(Copy& c) {
  // Where a pixel is transparent its colour counts for nothing.
  bool seen = false;
  std::uint32_t colour = 0;
  for (std::uint32_t p : c.pixels) {
    if ((p >> 24) == 0) continue;
    // A second visible colour ends the search and leaves the full pixels in place.
    if (seen && (p & 0xFFFFFFu) != colour) return;
    colour = p & 0xFFFFFFu;
    seen = true;
  }
  c.colour = colour;
  c.alpha.resize(c.pixels.size());
  std::transform(c.pixels.begin(), c.pixels.end(), c.alpha.begin(),
                 [](std::uint32_t p) { return static_cast<std::uint8_t>(p >> 24); });
  // Just one of the two vectors stays filled, and draw() tells the forms apart by whether `alpha`
  // is empty.
  std::vector<std::uint32_t>().swap(c.pixels);
}

bool PreparedCopies::draw(SpriteTextures& art, SpriteTextures::Frame& frame, const SDL_FRect& dst,
                          Colour tint, double alpha, bool additive, SDL_Surface* screen) {
  const int w = static_cast<int>(std::lround(dst.w)), h = static_cast<int>(std::lround(dst.h));
  // Smaller sprites are left to the caller: 600 by 400 is 240000 pixels, below the limit of
  // 262144.
  if (w * h < 512 * 512) return false;
  const std::uint32_t key = std::uint32_t{tint.r} << 16 | std::uint32_t{tint.g} << 8 | tint.b;
  const std::uint64_t now = clock_();
  if (now - swept_at_ >= kSweepMs) drop_idle(now);
  // A first request creates a blank entry here. The sweep has to come before this line, since it
  // may erase the entry that `c` refers to.
  Copy& c = copies_[{frame.id, frame.index}];
  c.drawn_at = now;
  // The row blend cannot add light, so additive drawing stays with textures even on the screen's
  // own surface.
  const bool here = !additive && blends_directly(screen);
  const bool ready =
      (here ? c.kept() : c.full != nullptr) && c.ready_w == w && c.ready_h == h && c.ready_tint == key;
  if (!ready) {
    // Only a request repeated as it was last time pays for a copy, so a changing size or tint never does.
    const bool repeated = c.w == w && c.h == h && c.tint == key;
    c.w = w, c.h = h, c.tint = key;
    // The first request is only noted, and a second equal one makes the copy and draws from it at
    // once.
    if (!repeated) return false;
    SDL_Texture* source = art.texture(frame);
    if (!source || !make_full(c, source, w, h, tint)) return false;
    if (here) {
      if (!keep_pixels(c)) return false;
      // The art's texture is dropped only once the pixels are held here.
      art.drop_texture(frame);
    }
  }
  const int step = std::clamp(static_cast<int>(std::lround(alpha * kOpacitySteps)), 0, kOpacitySteps);
  // An alpha of 0.007 rounds to step 0. Nothing is drawn, yet the answer is true, so the caller
  // does not draw it the slow way.
  if (step == 0) return true;
  SDL_Rect at_pixels{static_cast<int>(std::lround(dst.x)), static_cast<int>(std::lround(dst.y)), w, h};
  if (here) {
    static_assert(kOpacitySteps == kFadeSteps, "the blend fades in the copies' own steps");
    if (c.alpha.empty())
      blend_onto(renderer_, screen, c.pixels.data(), c.ready_w, at_pixels, step);
    else
      blend_alpha_onto(renderer_, screen, c.alpha.data(), c.colour, c.ready_w, at_pixels, step);
    return true;
  }
  SDL_Texture* shown = c.full;
  if (step < kOpacitySteps) {
    // The faded copy is worked out again only when the rounded step changes, so a steady opacity
    // costs nothing extra.
    if ((c.faded_step != step || !c.faded) && !make_faded(c, step)) return false;
    shown = c.faded;
  }
  SDL_SetTextureBlendMode(shown, additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
  // Tint and opacity are already in the pixels, so neutral modulation keeps them from being
  // applied twice.
  SDL_SetTextureColorMod(shown, 255, 255, 255);
  SDL_SetTextureAlphaMod(shown, 255);
  SDL_RenderCopy(renderer_, shown, nullptr, &at_pixels);
  return true;
}

}  // namespace runtime::window
