// Art fetched only when needed: the canvas asks once for a sprite that the game wants, or draws, before any
// of its art is here, and never for one whose art is here.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "runtime/packed_art.h"
#include "runtime/window/sdl_canvas.h"
#include "runtime/window/sdl_session.h"

namespace {

// A sprite of 8 by 8 pixels: its geometry alone, as the page's first pack gives every sprite, or with art.
runtime::PackedSprite sprite(bool with_art) {
  runtime::SpriteFrames f;
  f.info.width = f.info.height = 8;
  if (with_art) f.frames.push_back({8, 8, std::vector<std::uint32_t>(64, 0xFFFFFFFF)});
  return runtime::pack(std::move(f));
}

TEST(ArtFetch, AsksOnceForEachSpriteWantedOrDrawnBeforeItsArt) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  ASSERT_NE(renderer, nullptr);
  runtime::window::SdlSession session(0);  // the canvas's text needs SDL_ttf
  std::vector<int> asked;
  {
    runtime::window::SdlCanvas canvas(renderer, nullptr);
    canvas.begin_art(1);
    canvas.add_art(1, sprite(false));
    canvas.add_art(2, sprite(true));
    canvas.begin_picture({64, 64});
    canvas.want_art(1);  // with nothing to fetch from (the desktop) it is nothing, and is not noted
    canvas.set_art_fetch([&asked](int id) { asked.push_back(id); });
    canvas.want_art(1);
    canvas.want_art(1);
    canvas.want_art(2);  // here
    runtime::Canvas& drawn = canvas;
    drawn.sprite(3, 0, 8, 8);  // not even known
    drawn.sprite(2, 0, 8, 8);  // here
    drawn.sprite(1, 0, 8, 8);  // asked already
    EXPECT_EQ(asked, (std::vector<int>{1, 3}));
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

}  // namespace
