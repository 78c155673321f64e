// Composing in a surface and showing it through one streaming texture.
#include "runtime/window/cpu_picture.h"

#include <algorithm>

namespace runtime::window {

std::unique_ptr<CpuPicture> CpuPicture::make(SDL_Renderer* screen, int width, int height) {
  std::unique_ptr<CpuPicture> p(new CpuPicture());
  p->screen_ = screen;
  p->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!p->surface_) return nullptr;
  p->renderer_ = SDL_CreateSoftwareRenderer(p->surface_);
  if (!p->renderer_) return nullptr;
  return p;
}

CpuPicture::~CpuPicture() {
  if (shown_) SDL_DestroyTexture(shown_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

SDL_Point CpuPicture::compose_size(int screen_width, int screen_height) const {
  if (screen_width <= surface_->w && screen_height <= surface_->h) return {screen_width, screen_height};
  // Letterboxed the same at the surface's size, so the pointer's mapping holds when it is stretched.
  const double scale = std::min(static_cast<double>(surface_->w) / screen_width,
                                static_cast<double>(surface_->h) / screen_height);
  return {std::max(1, static_cast<int>(screen_width * scale)),
          std::max(1, static_cast<int>(screen_height * scale))};
}

void CpuPicture::show(SDL_Point composed) {
  if (!shown_) {
    shown_ = SDL_CreateTexture(screen_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, surface_->w,
                               surface_->h);
    if (!shown_) return;
    // Opaque: copied, not blended, which is the cheapest a CPU rasteriser can draw.
    SDL_SetTextureBlendMode(shown_, SDL_BLENDMODE_NONE);
  }
  const SDL_Rect part{0, 0, composed.x, composed.y};
  SDL_UpdateTexture(shown_, &part, surface_->pixels, surface_->pitch);
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(screen_, &w, &h);
  // Texel for pixel, unless the screen outgrew the surface.
  SDL_SetTextureScaleMode(shown_,
                          composed.x == w && composed.y == h ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  SDL_RenderCopy(screen_, shown_, &part, nullptr);
}

void CpuPicture::device_lost() {
  if (shown_) SDL_DestroyTexture(shown_);
  shown_ = nullptr;
}

}  // namespace runtime::window
