// The picture composed on the CPU for a large screen: the size it is composed at, and its stretch onto the
// window's surface, every screen pixel the composed pixel it stands in.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/window/cpu_picture.h"

namespace {

using runtime::window::CpuPicture;

// The first test checks compose_size and composed_lines against known screen sizes; the second
// fills the picture's surface with a pattern, calls show and compares the window's surface with it
// pixel by pixel. Each picture is made on a renderer and lives in an inner block, so that it is
// gone before that renderer is destroyed.
std::string text(SDL_Point p) {
  return std::to_string(p.x) + "x" + std::to_string(p.y);
}

// Rows are stepped in bytes, since pitch may exceed the width times four; the cast then needs a
// surface of 32-bit pixels. Nothing checks that x and y are in range.
std::uint32_t& pixel(SDL_Surface* s, int x, int y) {
  return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch)[x];
}

TEST(ComposedPicture, ALargeScreenIsComposedAtAWholeFractionOfItsSizeWithinTheMostLines) {
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> screen(
      SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
  SDL_Renderer* shown = SDL_CreateSoftwareRenderer(screen.get());
  ASSERT_TRUE(shown);
  {
    // Made for a 3840 by 2160 display.
    const std::unique_ptr<CpuPicture> picture = CpuPicture::make(shown, 3840, 2160);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->surface()->h, CpuPicture::kComposeLines);
    // The size is divided by the smallest whole number that brings it within the limits, rounding
    // down: 2161 lines exceed 1440, so 2161 / 2 gives 1080. 5120 by 1000 is halved for its width
    // alone.
    struct Case {
      SDL_Point screen, composed;
    } cases[] = {
        {{1280, 720}, {1280, 720}},   {{1920, 1080}, {1920, 1080}}, {{2560, 1440}, {2560, 1440}},
        {{3840, 2160}, {1920, 1080}}, {{3841, 2161}, {1920, 1080}}, {{2560, 1600}, {1280, 800}},
        {{7680, 4320}, {2560, 1440}}, {{5120, 1000}, {2560, 500}},  {{1, 1}, {1, 1}},
    };
    for (const Case& c : cases)
      EXPECT_EQ(text(picture->compose_size(c.screen.x, c.screen.y)), text(c.composed)) << text(c.screen);
  }
  SDL_DestroyRenderer(shown);
  EXPECT_EQ(CpuPicture::composed_lines(2160), 1080);
  EXPECT_EQ(CpuPicture::composed_lines(1440), 1440);
  EXPECT_EQ(CpuPicture::composed_lines(1441), 720);
  EXPECT_EQ(CpuPicture::composed_lines(4320), 1440);
}

TEST(ComposedPicture, EachComposedPixelBecomesASquareOfTheWindowsSurface) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  // Once, twice with a column and a row over, three times for a tall window.
  for (const SDL_Point size : {SDL_Point{1001, 701}, SDL_Point{2881, 1621}, SDL_Point{600, 2900}}) {
    SDL_Window* window = SDL_CreateWindow("picture", 0, 0, size.x, size.y, SDL_WINDOW_HIDDEN);
    ASSERT_TRUE(window) << SDL_GetError();
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_TRUE(renderer) << SDL_GetError();
    {
      const std::unique_ptr<CpuPicture> picture =
          CpuPicture::make_on_surface(window, renderer, size.x, size.y);
      ASSERT_TRUE(picture);
      const SDL_Point composed = picture->compose_size(size.x, size.y);
      SDL_Surface* from = picture->surface();
      // The multiplier is odd, so the pixels along a row differ in their low 24 bits, and y sets
      // the rows of a column apart; a shifted column or row therefore shows.
      for (int y = 0; y < composed.y; ++y)
        for (int x = 0; x < composed.x; ++x)
          pixel(from, x, y) = static_cast<std::uint32_t>(x * 2654435761u ^ y);
      picture->show(composed);
      SDL_Surface* shown = SDL_GetWindowSurface(window);
      ASSERT_EQ(shown->w, size.x);
      const int n = size.x / composed.x;
      int wrong = 0;
      // At width 2881 the composed width is 1440 and n is 2, so column 2880 would read column
      // 1440; min holds it to 1439, the last one. The mask leaves the top byte out of the
      // comparison.
      for (int y = 0; y < shown->h; ++y)
        for (int x = 0; x < shown->w; ++x)
          wrong +=
              (pixel(shown, x, y) & 0xFFFFFFu) !=
              (pixel(from, std::min(x / n, composed.x - 1), std::min(y / n, composed.y - 1)) & 0xFFFFFFu);
      EXPECT_EQ(wrong, 0) << "a window of " << text(size) << " shows " << text(composed) << " by " << n;
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
