// The canvas's renderer: made with the blend modes it can do, lost and remade, and the frame it begins and
// ends, placed through the viewport of the current target.
#include "runtime/window/sdl_canvas.h"

#include <stdexcept>
#include <string_view>
#include <utility>

namespace runtime::window {

namespace {

// SDL refuses an unsupported blend mode when it is set on a texture, so a throwaway texture of one
// pixel answers the question without drawing. Failing to make the texture counts as no support.
bool renderer_blends(SDL_Renderer* renderer, SDL_BlendMode mode) {
  SDL_Texture* probe = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
  if (!probe) return false;
  bool ok = SDL_SetTextureBlendMode(probe, mode) == 0;
  SDL_DestroyTexture(probe);
  return ok;
}

}  // namespace

// The order matters: the blend modes decide premultiplied_, which the sprite textures are built
// with and make_disc() reads for its pixels. The renderer is only borrowed, and must outlive this
// canvas or be handed back through release_renderer().
SdlCanvas::SdlCanvas(SDL_Renderer* renderer, ArtSource art) : renderer_(renderer) {
  // Colour and alpha both become source + destination * (1 - source alpha), for pixels already
  // multiplied by their alpha. White at half opacity is stored as 128, and over a destination of
  // 100 gives 128 + 100 * 127 / 255, about 178.
  premultiplied_blend_ = SDL_ComposeCustomBlendMode(
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  // Adds the source colour to the target and leaves the target's alpha as it was, so light added
  // to a surface does not make it more opaque.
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
  // The callback lets the prepared copies change the render target and have the canvas put its
  // clip and placement back. PreparedCopies exists on the software renderer alone, so its other
  // uses here test the pointer first.
  if (software_) prepared_ = std::make_unique<PreparedCopies>(renderer_, [this] { restore_target(); });
}

// Turns a standard exception thrown while the canvas is built into a null result with its message
// in `error`. On success `error` is left untouched.
std::unique_ptr<SdlCanvas> SdlCanvas::make(SDL_Renderer* renderer, ArtSource art, std::string& error) {
  try {
    return std::make_unique<SdlCanvas>(renderer, std::move(art));
  } catch (const std::exception& e) {
    error = e.what();
    return nullptr;
  }
}

// prepared_ goes first, while the canvas its callback points at is still whole. The textures are
// destroyed through SDL, so the renderer that made them must still exist here.
SdlCanvas::~SdlCanvas() {
  prepared_.reset();
  drop_layer();
  drop_discs();
  if (disc_) SDL_DestroyTexture(disc_);
  for (auto& [id, s] : surfaces_) SDL_DestroyTexture(s.texture);
}

// An equal resolution returns early, so calling this repeatedly costs little. Otherwise the
// prepared copies are dropped before the art is loaded, since they were made from frames at the
// old resolution.
void SdlCanvas::use_art_resolution(double resolution) {
  flush_batch();
  if (art_->resolution() == resolution) return;
  if (prepared_) prepared_->drop();
  art_->load(resolution);
}

// On a surface only the clip is lifted, as in set_target(), and place_ still holds that surface's
// scale. On the screen the placement and the picture's clip are both set again.
void SdlCanvas::restore_target() {
  flush_batch();
  if (SDL_GetRenderTarget(renderer_))
    SDL_RenderSetClipRect(renderer_, nullptr);
  else
    place_on_screen();
}

// For when the contents of render targets are gone but ordinary textures survive. The surfaces'
// ids stop being found and next_surface_ is not reset, so an old id never comes to mean a newer
// surface: set_target() draws nowhere for it and draw_surface() does nothing.
void SdlCanvas::targets_lost() {
  flush_batch();
  if (prepared_) prepared_->drop();
  drop_layer();
  for (auto& [id, s] : surfaces_) SDL_DestroyTexture(s.texture);
  surfaces_.clear();
}

// Keeps the same renderer and makes the disc again at once. Surfaces are not made again here, so
// their owners have to create new ones.
void SdlCanvas::device_lost() {
  release_renderer();
  make_disc();
}

void SdlCanvas::release_renderer() {
  // What was batched was drawn on the lost device.
  batch_.drop();
  targets_lost();
  text_->forget_textures();
  drop_discs();
  art_->forget_textures();
  if (disc_) SDL_DestroyTexture(disc_);
  disc_ = nullptr;
}

// Expects release_renderer() to have run first, since make_disc() overwrites disc_ without
// destroying an older one. The blend modes, premultiplied_ and software_ keep their values from
// the constructor, so the new renderer must be one they still hold for.
void SdlCanvas::use_renderer(SDL_Renderer* renderer) {
  renderer_ = renderer;
  text_->use_renderer(renderer);
  art_->use_renderer(renderer);
  if (prepared_) prepared_->use_renderer(renderer);
  make_disc();
}

// The viewport in whole pixels. The bars and the clip both come from this rounding, so they meet
// without a gap or overlap, while place_ keeps the unrounded position for drawing.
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

// Has to follow the frame's last drawing call. The first flush puts pending shapes down before the
// kept layer's closing work, and the second sends out shapes which that work may have batched
// through this canvas.
void SdlCanvas::end_picture() {
  flush_batch();
  if (kept_) kept_->end_frame(*this);
  flush_batch();
}

}  // namespace runtime::window
