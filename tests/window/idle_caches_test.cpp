// The window's caches let go of what has not been drawn for a while (art textures, text lines, prepared
// copies of big sprites) and make it again when it is next drawn, while what is drawn steadily stays.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "runtime/window/prepared_copies.h"
#include "runtime/window/sdl_session.h"
#include "runtime/window/sdl_text.h"
#include "runtime/window/sprite_textures.h"

namespace {

using runtime::window::kIdleMs;
using runtime::window::kSweepMs;

// A software renderer on a surface, and a clock the test moves by hand.
class IdleCaches : public testing::Test {
 protected:
  void SetUp() override {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 800, 800, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    ASSERT_TRUE(renderer_);
  }
  void TearDown() override {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
  }
  runtime::window::IdleClock clock() {
    return [this] { return now_; };
  }
  // A sprite of `count` frames of size by size pixels, each frame's ink a different opaque square.
  static runtime::PackedSprite sprite(int size, int count) {
    runtime::SpriteFrames f;
    f.info.frames = count;
    f.info.width = f.info.height = size;
    f.resolution = 1;
    for (int i = 0; i < count; ++i) {
      runtime::Image image{size, size, std::vector<std::uint32_t>(static_cast<std::size_t>(size * size), 0)};
      for (int y = i; y < size; ++y)
        for (int x = i; x < size; ++x) image.argb[static_cast<std::size_t>(y * size + x)] = 0xFF806040;
      f.frames.push_back(std::move(image));
    }
    return runtime::pack(std::move(f));
  }

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::uint64_t now_ = 0;
};

TEST_F(IdleCaches, ArtTexturesGoWhenIdleAndComeBackWhenDrawn) {
  runtime::window::SpriteTextures art(renderer_, false, nullptr);
  art.set_clock(clock());
  art.begin(1);
  art.add(1, sprite(8, 2));
  auto* first = art.ink(1, 0);
  auto* second = art.ink(1, 1);
  ASSERT_TRUE(first && second);
  ASSERT_NE(art.texture(*first), nullptr);
  now_ = kIdleMs - 1;
  ASSERT_NE(art.texture(*second), nullptr);
  EXPECT_EQ(art.textures(), 2) << "not idle long enough";
  now_ = kIdleMs + kSweepMs;
  ASSERT_NE(art.texture(*second), nullptr);
  EXPECT_EQ(art.textures(), 1);
  EXPECT_EQ(first->texture, nullptr);
  EXPECT_NE(art.texture(*first), nullptr) << "made again from the packed art";
  EXPECT_EQ(art.textures(), 2);
}

TEST_F(IdleCaches, TextLinesGoWhenIdleWhileLinesDrawnSteadilyStay) {
  runtime::window::SdlSession session(0);  // SDL_ttf
  ASSERT_TRUE(session.ok());
  runtime::window::SdlText text(renderer_);
  text.set_clock(clock());
  const runtime::TextStyle style{};
  text.draw("Once", 10, 10, style, {}, false);
  for (now_ = 0; now_ <= 3 * kIdleMs; now_ += kIdleMs / 4) text.draw("$1200", 10, 40, style, {}, false);
  EXPECT_EQ(text.cached_lines(), 1u);
  text.draw("Once", 10, 10, style, {}, false);
  EXPECT_EQ(text.cached_lines(), 2u) << "rendered again";
}

TEST_F(IdleCaches, PreparedCopiesGoWhenIdle) {
  runtime::window::SpriteTextures art(renderer_, false, nullptr);
  art.begin(1);
  art.add(1, sprite(600, 1));
  art.add(2, sprite(600, 1));
  runtime::window::PreparedCopies copies(renderer_, [] {});
  copies.set_clock(clock());
  const SDL_FRect dst{0, 0, 600, 600};
  // The second request alike pays for a copy, kept as pixels to blend onto the screen's surface.
  EXPECT_FALSE(copies.draw(art, *art.ink(1, 0), dst, runtime::kWhite, 1, false, surface_));
  ASSERT_TRUE(copies.draw(art, *art.ink(1, 0), dst, runtime::kWhite, 1, false, surface_));
  const std::size_t one = copies.kept_bytes();
  EXPECT_GT(one, 0u);
  now_ = kIdleMs - 1;
  copies.draw(art, *art.ink(2, 0), dst, runtime::kWhite, 1, false, surface_);
  EXPECT_EQ(copies.kept_bytes(), one);
  now_ = kIdleMs + kSweepMs;
  copies.draw(art, *art.ink(2, 0), dst, runtime::kWhite, 1, false, surface_);
  EXPECT_EQ(copies.kept_bytes(), one) << "only the second sprite's copy";
  EXPECT_EQ(copies.copies(), 1u);
}

}  // namespace
