// The clip, lock and rows of drawing onto the software renderer's screen surface.
#include "runtime/window/screen_surface.h"

#include <algorithm>
#include <cstddef>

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

void blend_onto(SDL_Renderer* renderer, SDL_Surface* screen, const std::uint32_t* pixels, int width,
                SDL_Rect at, int fade) {
  SDL_Rect area;
  if (!begin(renderer, screen, at, area)) return;
  for (int y = area.y; y < area.y + area.h; ++y) {
    const std::uint32_t* from = pixels +
                                static_cast<std::size_t>(y - at.y) * static_cast<std::size_t>(width) +
                                static_cast<std::size_t>(area.x - at.x);
    blend_row(row_of(screen, area.x, y), from, area.w, fade);
  }
  end(screen);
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
