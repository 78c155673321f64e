// Composing in a surface and showing it through one streaming texture, or stretched onto the window's.
#include "runtime/window/cpu_picture.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "runtime/window/pixel_blend.h"

namespace runtime::window {

namespace {

// The smallest whole number that divides a screen of w by h pixels down to kComposeLines lines and into
// the surface.
int divisor(int w, int h, const SDL_Surface* surface) {
  int n = 1;
  while (h / n > CpuPicture::kComposeLines || w / n > surface->w || h / n > surface->h) ++n;
  return n;
}

// One row of pixels, each repeated n times, the row's last pixel on to the end of `out`.
void stretch_row(const std::uint32_t* in, int count, std::uint32_t* out, int out_count, int n) {
  int x = 0;
  if (n == 1) {
    x = std::min(count, out_count);
    std::copy(in, in + x, out);
  } else if (n == 2) {
    const int pairs = std::min(count, out_count / 2);
    double_row(out, in, pairs);
    x = 2 * pairs;
  } else {
    for (int i = 0; i < count && x + n <= out_count; ++i)
      for (int k = 0; k < n; ++k) out[x++] = in[i];
  }
  for (; x < out_count; ++x) out[x] = in[count - 1];
}

// Each pixel of the `part` of `from` made an n by n square of `to`, which is n times as large (give or take
// the last few columns and rows, which repeat the last). Both are 32 bits a pixel.
void stretch_whole(const SDL_Surface* from, const SDL_Rect& part, SDL_Surface* to, int n) {
  const auto* source = static_cast<const std::uint8_t*>(from->pixels);
  auto* target = static_cast<std::uint8_t*>(to->pixels);
  for (int y = 0; y < to->h; ++y) {
    const int row = std::min(y / n, part.h - 1);
    const auto* in =
        reinterpret_cast<const std::uint32_t*>(source + static_cast<std::ptrdiff_t>(row) * from->pitch);
    auto* out = reinterpret_cast<std::uint32_t*>(target + static_cast<std::ptrdiff_t>(y) * to->pitch);
    stretch_row(in + part.x, part.w, out, to->w, n);
  }
}

}  // namespace

int CpuPicture::composed_lines(int screen_lines) {
  int n = 1;
  while (screen_lines / n > kComposeLines) ++n;
  return screen_lines / n;
}

bool CpuPicture::make_surface(int width, int height, Uint32 format) {
  // The largest picture composed for a screen up to this size: a screen of at most kComposeLines lines
  // is composed at its own size.
  width = std::max(width, 1);
  height = std::max(height, 1);
  if (height > kComposeLines) {
    width = std::max(1, static_cast<int>(static_cast<long long>(width) * kComposeLines / height));
    height = kComposeLines;
  }
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format);
  if (!surface_) return false;
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  return renderer_ != nullptr;
}

std::unique_ptr<CpuPicture> CpuPicture::make(SDL_Renderer* screen, int width, int height) {
  std::unique_ptr<CpuPicture> p(new CpuPicture());
  p->screen_ = screen;
  if (!p->make_surface(width, height, SDL_PIXELFORMAT_ARGB8888)) return nullptr;
  return p;
}

std::unique_ptr<CpuPicture> CpuPicture::make_on_surface(SDL_Window* window, SDL_Renderer* screen, int width,
                                                        int height) {
  SDL_Surface* shown = SDL_GetWindowSurface(window);
  if (!shown) return nullptr;
  std::unique_ptr<CpuPicture> p(new CpuPicture());
  p->screen_ = screen;
  p->window_ = window;
  // The window's own format, so that the stretch is a plain copy of pixels.
  if (!p->make_surface(width, height, shown->format->format)) return nullptr;
  return p;
}

CpuPicture::~CpuPicture() {
  if (shown_) SDL_DestroyTexture(shown_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

SDL_Point CpuPicture::compose_size(int screen_width, int screen_height) const {
  const int n = divisor(std::max(screen_width, 1), std::max(screen_height, 1), surface_);
  return {std::max(1, screen_width / n), std::max(1, screen_height / n)};
}

void CpuPicture::show(SDL_Point composed) {
  const SDL_Rect part{0, 0, composed.x, composed.y};
  if (window_) {
    SDL_Surface* shown = SDL_GetWindowSurface(window_);
    if (!shown) return;
    const int n = shown->w / std::max(1, composed.x);
    const bool whole = n >= 1 && shown->w - composed.x * n < n && shown->h / std::max(1, composed.y) == n &&
                       shown->h - composed.y * n < n;
    if (whole && shown->format->format == surface_->format->format && shown->format->BytesPerPixel == 4 &&
        (!SDL_MUSTLOCK(shown) || SDL_LockSurface(shown) == 0)) {
      stretch_whole(surface_, part, shown, n);
      if (SDL_MUSTLOCK(shown)) SDL_UnlockSurface(shown);
    } else {
      SDL_Rect all{0, 0, shown->w, shown->h};
      SDL_BlitScaled(surface_, &part, shown, &all);
    }
    return;
  }
  if (!shown_) {
    shown_ = SDL_CreateTexture(screen_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, surface_->w,
                               surface_->h);
    if (!shown_) return;
    // Opaque: copied, not blended, which is the cheapest a CPU rasteriser can draw.
    SDL_SetTextureBlendMode(shown_, SDL_BLENDMODE_NONE);
  }
  SDL_UpdateTexture(shown_, &part, surface_->pixels, surface_->pitch);
  SDL_SetTextureScaleMode(shown_, SDL_ScaleModeNearest);
  SDL_RenderCopy(screen_, shown_, &part, nullptr);
}

void CpuPicture::device_lost() {
  if (shown_) SDL_DestroyTexture(shown_);
  shown_ = nullptr;
}

}  // namespace runtime::window
