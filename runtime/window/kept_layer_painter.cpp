// The canvas as the kept layer's painter: the layer's texture made, drawn afresh from the noted calls and
// laid over the screen (on the software renderer from its pixels, only where it has ink).
#include <cstdint>
#include <vector>

#include "runtime/window/screen_surface.h"
#include "runtime/window/sdl_canvas.h"

namespace runtime::window {

void SdlCanvas::set_kept_layer(bool on) {
  if (on == static_cast<bool>(kept_)) return;
  drop_layer();
  kept_ = on ? std::make_unique<KeptLayer>() : nullptr;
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
