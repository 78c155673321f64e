// Sprites handed over in parts, in any order, show each frame's own art; a sprite handed over whole shows
// its last drawn frame after it.
#include "runtime/window/sprite_textures.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// A frame of 8 by 8 pixels with one opaque pixel at x, so that the frame is told by its ink.
runtime::Image dot_at(int x) {
  runtime::Image image{8, 8, std::vector<std::uint32_t>(64, 0)};
  image.argb[static_cast<std::size_t>(x)] = 0xFFFFFFFF;
  return image;
}

runtime::SpriteFrames frames(int first, bool part, std::vector<int> dots, int count) {
  runtime::SpriteFrames f;
  f.info.frames = count;
  f.info.width = f.info.height = 8;
  f.resolution = 1;
  f.first_frame = first;
  f.part = part;
  for (int x : dots) f.frames.push_back(dot_at(x));
  return f;
}

TEST(SpriteTextures, PartsInAnyOrderShowTheirOwnFramesAndAWholeSpriteItsLastAfterIt) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  ASSERT_TRUE(renderer);
  {
    runtime::window::SpriteTextures art(renderer, false, nullptr);
    art.begin(1);
    // A sheet of three frames, its parts coming last first.
    art.add(7, runtime::window::pack(frames(2, true, {2}, 3)));
    EXPECT_FALSE(art.arrived(7, 0));
    art.add(7, runtime::window::pack(frames(0, true, {0}, 3)));
    EXPECT_FALSE(art.arrived(7, 1)) << "a part says nothing of the frames after it";
    art.add(7, runtime::window::pack(frames(1, true, {1}, 3)));
    for (int f = 0; f < 3; ++f) {
      ASSERT_TRUE(art.arrived(7, f));
      EXPECT_EQ(art.ink(7, f)->x, f) << "frame " << f;
    }
    // A building of five frames drawn up to its second: the rest show the second.
    art.add(8, runtime::window::pack(frames(0, false, {3, 5}, 5)));
    for (int f = 1; f < 5; ++f) EXPECT_EQ(art.ink(8, f)->x, 5) << "frame " << f;
    EXPECT_EQ(art.ink(8, 0)->x, 3);
    EXPECT_NE(art.texture(*art.ink(8, 4)), nullptr);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

}  // namespace
