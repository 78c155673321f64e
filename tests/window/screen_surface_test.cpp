// Veils filled straight onto the software renderer's screen surface give the picture SDL's own fill gives.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "runtime/window/sdl_canvas.h"
#include "runtime/window/sdl_session.h"

namespace {

// The 1920 by 1080 picture of some translucent rectangles, drawn the fast way or SDL's plain way.
std::vector<std::uint32_t> veils(bool plain) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  std::vector<std::uint32_t> pixels;
  if (!renderer) return pixels;
  runtime::window::SdlSession session(0);  // the canvas's text needs SDL_ttf
  {
    runtime::window::SdlCanvas canvas(renderer, nullptr);
    canvas.set_screen_surface([surface] { return surface; });
    canvas.set_plain(plain);
    canvas.set_background(runtime::Colour::hex(0x5080C0));
    // Letterboxed into a drawable of another shape, so the clip and the placement count too.
    canvas.begin_picture({1920, 1000});
    canvas.rect(-200, -200, 2120, 1280, runtime::Colour::hex(0x102030), 0.55);
    canvas.rect(100.9, 50.7, 1300.9, 700.2, runtime::Colour::hex(0xF0C080), 0.3);
    canvas.rect(0, 0, 40, 40, runtime::Colour::hex(0xFF0000), 0.5);  // small: SDL's own fill either way
    SDL_RenderFlush(renderer);
    const auto* p = static_cast<const std::uint32_t*>(surface->pixels);
    pixels.assign(p, p + 1920 * 1080);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  return pixels;
}

TEST(ScreenSurface, BigVeilsFilledDirectlyEqualSdlsFill) {
  const std::vector<std::uint32_t> fast = veils(false), plain = veils(true);
  ASSERT_EQ(fast.size(), 1920u * 1080u);
  ASSERT_EQ(plain.size(), fast.size());
  int differ = 0;
  for (std::size_t i = 0; i < fast.size(); ++i)
    if (fast[i] != plain[i]) ++differ;
  EXPECT_EQ(differ, 0);
  EXPECT_NE(fast[500 * 1920 + 500], plain[10]) << "the veils are there at all";
}

}  // namespace
