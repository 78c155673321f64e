// Sprites handed over in parts, in any order, show each frame's own art; a sprite handed over whole shows
// its last drawn frame after it; frames packed as changes on the one before show their own pixels, in
// whatever order they are first drawn, and greyed where they say so.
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

// Draws the frame's texture alone at its place on a cleared surface.
void draw_alone(SDL_Renderer* renderer, runtime::window::SpriteTextures& art, int id, int frame) {
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
  SDL_RenderClear(renderer);
  runtime::window::SpriteTextures::Frame* f = art.ink(id, frame);
  ASSERT_NE(f, nullptr);
  art.drop_texture(*f);  // made anew each time, from the packed art
  SDL_Texture* texture = art.texture(*f);
  ASSERT_NE(texture, nullptr) << "frame " << frame;
  const SDL_Rect at{f->x, f->y, f->w, f->h};
  SDL_RenderCopy(renderer, texture, nullptr, &at);
  SDL_RenderFlush(renderer);
}

TEST(SpriteTextures, PartsInAnyOrderShowTheirOwnFramesAndAWholeSpriteItsLastAfterIt) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  ASSERT_TRUE(renderer);
  {
    runtime::window::SpriteTextures art(renderer, false, nullptr);
    art.begin(1);
    // A sheet of three frames, its parts coming last first.
    art.add(7, runtime::pack(frames(2, true, {2}, 3)));
    EXPECT_FALSE(art.arrived(7, 0));
    art.add(7, runtime::pack(frames(0, true, {0}, 3)));
    EXPECT_FALSE(art.arrived(7, 1)) << "a part says nothing of the frames after it";
    art.add(7, runtime::pack(frames(1, true, {1}, 3)));
    for (int f = 0; f < 3; ++f) {
      ASSERT_TRUE(art.arrived(7, f));
      EXPECT_EQ(art.ink(7, f)->x, f) << "frame " << f;
    }
    // A building of five frames drawn up to its second: the rest show the second.
    art.add(8, runtime::pack(frames(0, false, {3, 5}, 5)));
    for (int f = 1; f < 5; ++f) EXPECT_EQ(art.ink(8, f)->x, 5) << "frame " << f;
    EXPECT_EQ(art.ink(8, 0)->x, 3);
    EXPECT_NE(art.texture(*art.ink(8, 4)), nullptr);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

// A 24 by 24 frame whose first `rows` rows are opaque and varied.
runtime::Image rows_of(int rows) {
  runtime::Image image{24, 24, std::vector<std::uint32_t>(24 * 24, 0)};
  for (std::size_t i = 0; i < static_cast<std::size_t>(rows * 24); ++i)
    image.argb[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 2654435761u >> 8);
  return image;
}

TEST(SpriteTextures, FramesPackedAsChangesShowTheirOwnPixelsInAnyOrder) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 24, 24, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  ASSERT_TRUE(renderer);
  {
    runtime::SpriteFrames drawn;
    drawn.info.frames = 5;
    drawn.info.width = drawn.info.height = 24;
    drawn.resolution = 1;
    drawn.first_frame = 1;
    for (int rows : {6, 12, 18, 19}) drawn.frames.push_back(rows_of(rows));
    runtime::PackedSprite packed = runtime::pack(drawn, runtime::Packing::small);
    ASSERT_EQ(packed.distinct[2].base, 1);
    runtime::window::SpriteTextures art(renderer, true, nullptr);
    art.begin(1);
    art.add(4, runtime::pack(frames(0, true, {1}, 5)));  // a part before them: their bases move on by one
    // A greyed copy sharing their bytes: each frame is made on the pixels before it, then greyed.
    runtime::PackedSprite greyed = packed;
    for (runtime::PackedFrame& f : greyed.distinct) f.grey = 0.78;
    art.add(4, std::move(packed));
    art.add(5, std::move(greyed));
    // The last frame alone, then one deep in the chain, then the ones after it as a building rises.
    for (int id : {4, 5})
      for (int f : {3, 2, 0, 1, 2}) {
        draw_alone(renderer, art, id, f + 1);
        runtime::Image want = rows_of(f == 3 ? 19 : (f + 1) * 6);
        if (id == 5) runtime::grey_in_place(want.argb, 0.78);
        const auto* px = static_cast<const std::uint32_t*>(surface->pixels);
        for (int i = 0; i < 24 * 24; ++i)
          ASSERT_EQ(px[i], want.argb[static_cast<std::size_t>(i)])
              << "sprite " << id << " frame " << f << " pixel " << i;
      }
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

}  // namespace
