// The fast row blend against SDL's own software blitter, pixel for pixel.
#include "runtime/window/pixel_blend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

TEST(PixelBlend, GivesExactlyWhatSdlsBlitterGives) {
  // Random pixels with every alpha, and the transparent and opaque ones SDL treats apart, over an
  // opaque-less (window) and an alpha (off-screen) destination.
  constexpr int kW = 257, kH = 64;
  // A fixed seed gives the same sequence of pixels on each run, so a failure can be repeated.
  std::mt19937 random(7);
  for (Uint32 format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888}) {
    SCOPED_TRACE(SDL_GetPixelFormatName(format));
    SDL_Surface* src = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, format);
    ASSERT_TRUE(src && dst);
    auto* s = static_cast<std::uint32_t*>(src->pixels);
    auto* d = static_cast<std::uint32_t*>(dst->pixels);
    // The loops treat the pixels as one unbroken array, which holds only if rows have no padding.
    ASSERT_EQ(src->pitch, kW * 4);
    ASSERT_EQ(dst->pitch, kW * 4);
    for (int i = 0; i < kW * kH; ++i) {
      s[i] = random();
      // The order matters where both apply: pixel 35 is first made transparent, then opaque, and
      // ends opaque.
      if (i % 5 == 0) s[i] &= 0x00FFFFFF;
      if (i % 7 == 0) s[i] |= 0xFF000000;
      d[i] = random();
    }
    // Copied before the blit, which overwrites the destination in place.
    std::vector<std::uint32_t> ours(d, d + kW * kH);
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
    ASSERT_EQ(SDL_BlitSurface(src, nullptr, dst, nullptr), 0);
    // Odd lengths, so that the vector loop's tail is covered too.
    for (int y = 0; y < kH; ++y) runtime::window::blend_row(ours.data() + y * kW, s + y * kW, kW);
    // The window format has no alpha, so its top byte carries no meaning and is left out of the
    // comparison.
    const std::uint32_t kept = format == SDL_PIXELFORMAT_RGB888 ? 0x00FFFFFFu : 0xFFFFFFFFu;
    int wrong = 0;
    for (int i = 0; i < kW * kH; ++i)
      if ((ours[static_cast<std::size_t>(i)] & kept) != (d[i] & kept)) ++wrong;
    EXPECT_EQ(wrong, 0);
    SDL_FreeSurface(src);
    SDL_FreeSurface(dst);
  }
}

// Fading inside the blend must equal scaling the source alphas first and then blending without a
// fade, to the last bit.
TEST(PixelBlend, AFadedRowIsTheRowFadedFirst) {
  std::mt19937 random(11);
  std::vector<std::uint32_t> src(101), dst(101);
  for (auto& p : src) p = random();
  for (auto& p : dst) p = random();
  for (int fade : {0, 1, 17, 32, 63}) {
    std::vector<std::uint32_t> faded = src, expected = dst, got = dst;
    for (auto& p : faded) {
      // The fade counts in 64ths, and adding 32 rounds to nearest. Alpha 200 at fade 17 gives
      // (3400 + 32) / 64 = 53. The colour bits are left alone.
      const std::uint32_t a = ((p >> 24) * static_cast<std::uint32_t>(fade) + 32) / 64;
      p = a << 24 | (p & 0xFFFFFFu);
    }
    runtime::window::blend_row(expected.data(), faded.data(), 101);
    runtime::window::blend_row(got.data(), src.data(), 101, fade);
    EXPECT_EQ(got, expected) << "fade " << fade;
  }
}

TEST(PixelBlend, FillsExactlyAsSdlsSoftwareRendererFills) {
  constexpr int kW = 131, kH = 17;
  std::mt19937 random(3);
  for (Uint32 format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888}) {
    SCOPED_TRACE(SDL_GetPixelFormatName(format));
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, format);
    ASSERT_TRUE(dst);
    auto* d = static_cast<std::uint32_t*>(dst->pixels);
    for (int trial = 0; trial < 40; ++trial) {
      for (int i = 0; i < kW * kH; ++i) d[i] = random();
      // Taken after the refill and before SDL draws, so both fills start from the same pixels.
      std::vector<std::uint32_t> ours(d, d + kW * kH);
      const auto r = static_cast<Uint8>(random()), g = static_cast<Uint8>(random()),
                 b = static_cast<Uint8>(random());
      // The first two trials pin the ends, fully transparent and fully opaque, which random draws
      // could miss.
      const Uint8 a = trial == 0 ? 0 : trial == 1 ? 255 : static_cast<Uint8>(random());
      SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(dst);
      ASSERT_TRUE(renderer);
      SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(renderer, r, g, b, a);
      SDL_RenderFillRect(renderer, nullptr);
      // SDL may queue drawing commands; flushing carries them out before the pixels are read.
      SDL_RenderFlush(renderer);
      SDL_DestroyRenderer(renderer);
      // Fills the whole surface as a single row of 131 * 17 = 2227 pixels.
      runtime::window::fill_row(ours.data(), kW * kH, r, g, b, a);
      const std::uint32_t kept = format == SDL_PIXELFORMAT_RGB888 ? 0x00FFFFFFu : 0xFFFFFFFFu;
      int wrong = 0;
      for (int i = 0; i < kW * kH; ++i)
        if ((ours[static_cast<std::size_t>(i)] & kept) != (d[i] & kept)) ++wrong;
      EXPECT_EQ(wrong, 0) << "alpha " << int{a};
    }
    SDL_FreeSurface(dst);
  }
}

}  // namespace
