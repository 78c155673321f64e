// Blending a row of straight-alpha ARGB pixels over another, with exactly the arithmetic of SDL's software
// blitter, only several times faster where the processor has AVX2; and a row stretched to twice its width.
#pragma once

#include <cstdint>

namespace runtime::window {

// dst[i] = src[i] over dst[i] for n pixels (0xAARRGGBB, straight alpha): a fully transparent source pixel
// leaves the destination, an opaque one replaces it, and the rest mix each channel as
// (s * a >> 8) + (d * (255 - a) >> 8), the alpha channel with s = 255. With `fade` below kFadeSteps each
// source alpha is first scaled to (a * fade + kFadeSteps / 2) / kFadeSteps, as a faded copy would hold it.
constexpr int kFadeSteps = 64;
void blend_row(std::uint32_t* dst, const std::uint32_t* src, int n, int fade = kFadeSteps);

// dst[i] = src[i] over dst[i] for premultiplied source pixels: each channel s + (d * (255 - a)) / 255, at
// most 255.
void blend_premultiplied_row(std::uint32_t* dst, const std::uint32_t* src, int n);

// dst[i] = the colour (r, g, b) at opacity a over dst[i] for n pixels, as SDL's software renderer fills a
// rectangle: each channel (d * (255 - a)) / 255 + (c * a) / 255, the alpha channel with c = 255.
void fill_row(std::uint32_t* dst, int n, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);

// dst[2i] = dst[2i + 1] = src[i] for n pixels, written past the processor's caches where it has AVX2: the
// screen's rows are written once a frame and read by no one here.
void double_row(std::uint32_t* dst, const std::uint32_t* src, int n);

}  // namespace runtime::window
