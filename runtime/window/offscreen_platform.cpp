// The off-screen picture: a 1920 by 1080 SDL surface under the software renderer.
#include "runtime/window/offscreen_platform.h"

#include "runtime/window/png_file.h"

namespace runtime::window {

// Builds an in-memory picture, its software renderer and two canvases, then runs each frame on one
// of them. A frame goes through begin_frame, drawing on canvas() and end_frame; drawing_, set at
// its start, decides whether the real or the hidden canvas takes the calls. Skipped frames leave
// the surface as it was, so pixel and save_png read the last drawn picture.
std::unique_ptr<OffscreenPlatform> OffscreenPlatform::open(long first_drawn_frame, const ArtSource& art,
                                                           std::string& error) {
  std::unique_ptr<OffscreenPlatform> p(new OffscreenPlatform());
  p->first_drawn_frame_ = first_drawn_frame;
  p->sdl_ = std::make_unique<SdlSession>(0);
  if (!p->sdl_->ok()) {
    error = TTF_GetError();
    return nullptr;
  }
  p->surface_ = SDL_CreateRGBSurfaceWithFormat(
      0, static_cast<int>(kPictureWidth), static_cast<int>(kPictureHeight), 32, SDL_PIXELFORMAT_ARGB8888);
  if (p->surface_) p->renderer_ = SDL_CreateSoftwareRenderer(p->surface_);
  // Also catches a failed surface, since renderer_ then stays null.
  if (!p->renderer_) {
    error = SDL_GetError();
    return nullptr;
  }
  p->canvas_ = SdlCanvas::make(p->renderer_, art, error);
  if (!p->canvas_) return nullptr;
  p->canvas_->set_screen_surface([surface = p->surface_] { return surface; });
  p->canvas_->set_kept_layer(true);
  p->hidden_ = std::make_unique<HiddenCanvas>(*p->canvas_);
  p->canvas_->use_art_resolution(1);
  // Picks the canvas for calls made before the first begin_frame: a first drawn frame of 5 starts
  // on the hidden one.
  p->drawing_ = first_drawn_frame <= 1;
  return p;
}

OffscreenPlatform::~OffscreenPlatform() {
  // Users go before what they use: the hidden canvas refers to the real one, whose textures belong
  // to the renderer, which draws into the surface. sdl_ goes last, as a member.
  hidden_.reset();
  canvas_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

Canvas& OffscreenPlatform::canvas() {
  if (drawing_) return *canvas_;
  return *hidden_;
}

bool OffscreenPlatform::begin_frame(long frame_number) {
  input_.begin_frame(frame_number);
  drawing_ = frame_number >= first_drawn_frame_;
  if (drawing_) canvas_->begin_picture({kPictureWidth, kPictureHeight});
  return true;
}

void OffscreenPlatform::end_frame() {
  if (!drawing_) return;
  canvas_->end_picture();
  SDL_RenderFlush(renderer_);
}

Colour OffscreenPlatform::pixel(int x, int y) {
  SDL_RenderFlush(renderer_);
  if (SDL_MUSTLOCK(surface_)) SDL_LockSurface(surface_);
  // The pitch counts bytes, so the row is found before the cast to 32-bit pixels.
  const auto* row =
      static_cast<const std::uint8_t*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * surface_->pitch;
  const std::uint32_t p = reinterpret_cast<const std::uint32_t*>(row)[x];
  if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
  // The mask drops alpha: 0xFF336699 gives 0x336699.
  return Colour::hex(p & 0xFFFFFF);
}

bool OffscreenPlatform::save_png(const std::filesystem::path& file) {
  // SDL may still hold queued drawing; flushing puts it into the surface before its memory is
  // read.
  SDL_RenderFlush(renderer_);
  if (SDL_MUSTLOCK(surface_)) SDL_LockSurface(surface_);
  bool ok = write_png(static_cast<const std::uint32_t*>(surface_->pixels), surface_->w, surface_->h,
                      surface_->pitch, file);
  if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
  return ok;
}

}  // namespace runtime::window
