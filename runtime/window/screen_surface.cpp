// The clip, lock and rows of drawing onto the software renderer's screen surface.
#include "runtime/window/screen_surface.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "runtime/window/pixel_blend.h"

namespace runtime::window {

namespace {

// The part of `area` inside the surface and the renderer's clip, with the renderer's queue drawn first;
// false when nothing is left or the surface cannot be locked (then it is not locked).
bool begin(SDL_Renderer* renderer, SDL_Surface* screen, const SDL_Rect& area, SDL_Rect& inside) {
  SDL_RenderFlush(renderer);
  SDL_Rect bounds{0, 0, screen->w, screen->h};
  if (SDL_RenderIsClipEnabled(renderer)) {
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer, &clip);
    if (!SDL_IntersectRect(&bounds, &clip, &bounds)) return false;
  }
  if (!SDL_IntersectRect(&area, &bounds, &inside)) return false;
  return !SDL_MUSTLOCK(screen) || SDL_LockSurface(screen) == 0;
}

void end(SDL_Surface* screen) {
  if (SDL_MUSTLOCK(screen)) SDL_UnlockSurface(screen);
}

std::uint32_t* row_of(SDL_Surface* screen, int x, int y) {
  return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(screen->pixels) +
                                          static_cast<std::ptrdiff_t>(y) * screen->pitch) +
         x;
}

}  // namespace

bool blends_directly(const SDL_Surface* screen) {
  const SDL_PixelFormat* f = screen ? screen->format : nullptr;
  return f && f->BytesPerPixel == 4 && f->Rmask == 0xFF0000u && f->Gmask == 0xFF00u && f->Bmask == 0xFFu;
}

// Each row of the part of `at` on the screen, with the pixels that land on it.
template <class Pixel, class Row>
void blend_rows(SDL_Renderer* renderer, SDL_Surface* screen, const Pixel* pixels, int width, SDL_Rect at,
                Row row) {
  SDL_Rect area;
  if (!begin(renderer, screen, at, area)) return;
  for (int y = area.y; y < area.y + area.h; ++y) {
    const Pixel* from = pixels + static_cast<std::size_t>(y - at.y) * static_cast<std::size_t>(width) +
                        static_cast<std::size_t>(area.x - at.x);
    row(row_of(screen, area.x, y), from, area.w);
  }
  end(screen);
}

void blend_onto(SDL_Renderer* renderer, SDL_Surface* screen, const std::uint32_t* pixels, int width,
                SDL_Rect at, int fade) {
  blend_rows(renderer, screen, pixels, width, at,
             [fade](std::uint32_t* dst, const std::uint32_t* src, int n) { blend_row(dst, src, n, fade); });
}

void blend_alpha_onto(SDL_Renderer* renderer, SDL_Surface* screen, const std::uint8_t* alpha,
                      std::uint32_t colour, int width, SDL_Rect at, int fade) {
  std::vector<std::uint32_t> pixels;
  blend_rows(renderer, screen, alpha, width, at, [&](std::uint32_t* dst, const std::uint8_t* src, int n) {
    pixels.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) pixels[static_cast<std::size_t>(i)] = std::uint32_t{src[i]} << 24 | colour;
    blend_row(dst, pixels.data(), n, fade);
  });
}

void blend_premultiplied_onto(SDL_Renderer* renderer, SDL_Surface* screen, const std::uint32_t* pixels,
                              int width, SDL_Rect at) {
  blend_rows(renderer, screen, pixels, width, at, blend_premultiplied_row);
}

SDL_Rect ink_rect(const std::uint32_t* pixels, int w, int h) {
  int x0 = w, x1 = -1, y0 = h, y1 = -1;
  for (int y = 0; y < h; ++y) {
    const std::uint32_t* row = pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
    int first = 0;
    while (first < w && (row[first] >> 24) == 0) ++first;
    if (first == w) continue;
    int last = w - 1;
    while ((row[last] >> 24) == 0) --last;
    x0 = std::min(x0, first);
    x1 = std::max(x1, last);
    y0 = std::min(y0, y);
    y1 = y;
  }
  if (x1 < 0) return {0, 0, 0, 0};
  return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

void fill_onto(SDL_Renderer* renderer, SDL_Surface* screen, const SDL_FRect& rect, SDL_Color colour) {
  // Whole pixels as the software renderer takes them: the corner cut towards zero, at least one pixel.
  const SDL_Rect whole{static_cast<int>(rect.x), static_cast<int>(rect.y),
                       std::max(static_cast<int>(rect.w), 1), std::max(static_cast<int>(rect.h), 1)};
  SDL_Rect area;
  if (!begin(renderer, screen, whole, area)) return;
  for (int y = area.y; y < area.y + area.h; ++y)
    fill_row(row_of(screen, area.x, y), area.w, colour.r, colour.g, colour.b, colour.a);
  end(screen);
}

}  // namespace runtime::window
