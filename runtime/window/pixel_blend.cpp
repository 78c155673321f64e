// The row blend, compiled for the baseline processor and for AVX2, chosen once at run time.
#include "runtime/window/pixel_blend.h"

#include <algorithm>
#include <cstddef>

#if defined(__x86_64__) && (defined(__clang__) || defined(__GNUC__))
#include <immintrin.h>
#endif

namespace runtime::window {

namespace {

// Two channels at a time in the halves of a 32-bit word: each product is below 2^16, so neither spills
// into the other.
template <bool kFaded>
inline void blend_pixels(std::uint32_t* __restrict dst, const std::uint32_t* __restrict src, int n,
                         std::uint32_t fade) {
  for (int i = 0; i < n; ++i) {
    std::uint32_t s = src[i];
    const std::uint32_t d = dst[i];
    // The fade touches only the alpha, and it must come before a is read below, so that the
    // weights and both end cases see the faded value. Alpha 200 at fade 32 gives (6400 + 32) / 64
    // = 100.
    if constexpr (kFaded) s = (((s >> 24) * fade + kFadeSteps / 2) / kFadeSteps) << 24 | (s & 0xFFFFFFu);
    const std::uint32_t a = s >> 24, rest = 255 - a;
    // Shifting down leaves the low byte of red's product just above blue, and the mask removes it.
    // The two shares add up to at most 254, so the sum cannot carry either. Source 200 over 100 at
    // alpha 128 gives 100 + 49 = 149.
    const std::uint32_t rb =
        ((((s & 0xFF00FFu) * a) >> 8) & 0xFF00FFu) + ((((d & 0xFF00FFu) * rest) >> 8) & 0xFF00FFu);
    // The source alpha is swapped for 255 before weighting, so an opaque destination under alpha
    // 128 ends at 127 + 126 = 253.
    const std::uint32_t ag = (((((s >> 8) & 0xFFu) | 0xFF0000u) * a >> 8) & 0xFF00FFu) +
                             ((((d >> 8) & 0xFF00FFu) * rest >> 8) & 0xFF00FFu);
    std::uint32_t out = rb | (ag << 8);
    // The shifts divide by 256, not 255, so the mix alone would turn a destination of 255 into 254
    // under a fully transparent pixel. This select and the next keep the two ends exact without a
    // branch in the loop.
    out = a == 0 ? d : out;
    out = a == 255 ? s : out;
    dst[i] = out;
  }
}

// x / 255 for every x below 2^16, without a division.
inline std::uint32_t div255(std::uint32_t x) {
  // Callers pass products of two bytes, at most 65025, which gives (65025 + 1 + 254) >> 8 = 255.
  // Around the first step, 254 gives 0 and 255 gives 1.
  return (x + 1 + (x >> 8)) >> 8;
}

// Each channel's (d * rest) / 255 plus the fill's own premultiplied share, `add` (packed as a pixel).
inline void fill_pixels(std::uint32_t* __restrict dst, int n, std::uint32_t add, std::uint32_t rest) {
  for (int i = 0; i < n; ++i) {
    const std::uint32_t d = dst[i];
    const std::uint32_t out = div255((d >> 24) * rest) << 24 | div255(((d >> 16) & 0xFFu) * rest) << 16 |
                              div255(((d >> 8) & 0xFFu) * rest) << 8 | div255((d & 0xFFu) * rest);
    // One addition serves all four channels, which holds only while add and rest come from the
    // same opacity.
    dst[i] = out + add;
  }
}

inline std::uint32_t over(std::uint32_t s, std::uint32_t d, std::uint32_t rest) {
  // The cap matters when a colour is larger than its alpha allows: 200 at alpha 128 over 255 makes
  // 200 + 127 = 327, which would otherwise carry into the neighbouring channel.
  return std::min<std::uint32_t>(255, s + div255(d * rest));
}

inline void blend_premultiplied_pixels(std::uint32_t* __restrict dst, const std::uint32_t* __restrict src,
                                       int n) {
  for (int i = 0; i < n; ++i) {
    // Alpha 0 needs no special case here: rest is 255, and d * 255 / 255 gives d back exactly.
    const std::uint32_t s = src[i], d = dst[i], rest = 255 - (s >> 24);
    dst[i] = over(s >> 24, d >> 24, rest) << 24 | over((s >> 16) & 0xFFu, (d >> 16) & 0xFFu, rest) << 16 |
             over((s >> 8) & 0xFFu, (d >> 8) & 0xFFu, rest) << 8 | over(s & 0xFFu, d & 0xFFu, rest);
  }
}

#if defined(__x86_64__) && (defined(__clang__) || defined(__GNUC__))
// The shared loop can be inlined here and compiled with AVX2 instructions, so both builds keep the
// same arithmetic. Call it only once has_avx2 has said yes.
__attribute__((target("avx2"))) void premultiplied_avx2(std::uint32_t* dst, const std::uint32_t* src, int n) {
  blend_premultiplied_pixels(dst, src, n);
}
__attribute__((target("avx2"))) void fill_avx2(std::uint32_t* dst, int n, std::uint32_t add,
                                               std::uint32_t rest) {
  fill_pixels(dst, n, add, rest);
}
__attribute__((target("avx2"))) void blend_avx2(std::uint32_t* dst, const std::uint32_t* src, int n,
                                                int fade) {
  // The fade is tested once per row rather than per pixel. It must not be negative, as the cast
  // would make it a huge number.
  if (fade >= kFadeSteps)
    blend_pixels<false>(dst, src, n, 0);
  else
    blend_pixels<true>(dst, src, n, static_cast<std::uint32_t>(fade));
}
bool aligned(const std::uint32_t* p) {
  return (reinterpret_cast<std::uintptr_t>(p) & 31) == 0;
}
// Streaming stores need a 32-byte aligned address, so single pixels go first until dst reaches
// one. Each moves dst by 8 bytes: starting 8 bytes past a boundary takes three. A dst that is not
// a multiple of 8 never gets there, and the first loop then writes the whole row.
__attribute__((target("avx2"))) void double_avx2(std::uint32_t* dst, const std::uint32_t* src, int n) {
  int i = 0;
  for (; i < n && !aligned(dst + 2 * i); ++i) dst[2 * i] = dst[2 * i + 1] = src[i];
  // Pixels a b c d become a a b b c c d d. Only indices 0 to 3 are used, because the cast below
  // leaves the upper half of the register undefined.
  const __m256i spread = _mm256_setr_epi32(0, 0, 1, 1, 2, 2, 3, 3);
  for (; i + 4 <= n; i += 4) {
    const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    _mm256_stream_si256(reinterpret_cast<__m256i*>(dst + 2 * i),
                        _mm256_permutevar8x32_epi32(_mm256_castsi128_si256(four), spread));
  }
  // Streaming stores are weakly ordered; the fence puts them before any later store, such as one
  // telling another thread that the row is done.
  _mm_sfence();
  for (; i < n; ++i) dst[2 * i] = dst[2 * i + 1] = src[i];
}
#endif

void double_baseline(std::uint32_t* dst, const std::uint32_t* src, int n) {
  for (int i = 0; i < n; ++i) dst[2 * i] = dst[2 * i + 1] = src[i];
}

void blend_baseline(std::uint32_t* dst, const std::uint32_t* src, int n, int fade) {
  if (fade >= kFadeSteps)
    blend_pixels<false>(dst, src, n, 0);
  else
    blend_pixels<true>(dst, src, n, static_cast<std::uint32_t>(fade));
}

void fill_baseline(std::uint32_t* dst, int n, std::uint32_t add, std::uint32_t rest) {
  fill_pixels(dst, n, add, rest);
}

void premultiplied_baseline(std::uint32_t* dst, const std::uint32_t* src, int n) {
  blend_premultiplied_pixels(dst, src, n);
}

using RowBlend = void (*)(std::uint32_t*, const std::uint32_t*, int, int);
using RowOver = void (*)(std::uint32_t*, const std::uint32_t*, int);
using RowFill = void (*)(std::uint32_t*, int, std::uint32_t, std::uint32_t);
using RowDouble = void (*)(std::uint32_t*, const std::uint32_t*, int);

#if defined(__x86_64__) && (defined(__clang__) || defined(__GNUC__))
bool has_avx2() {
  return __builtin_cpu_supports("avx2");
}
#endif

// Other processors and compilers have only the baseline branch, so the callers need no conditions
// of their own.
RowBlend choose_blend() {
#if defined(__x86_64__) && (defined(__clang__) || defined(__GNUC__))
  if (has_avx2()) return blend_avx2;
#endif
  return blend_baseline;
}

RowOver choose_over() {
#if defined(__x86_64__) && (defined(__clang__) || defined(__GNUC__))
  if (has_avx2()) return premultiplied_avx2;
#endif
  return premultiplied_baseline;
}

RowFill choose_fill() {
#if defined(__x86_64__) && (defined(__clang__) || defined(__GNUC__))
  if (has_avx2()) return fill_avx2;
#endif
  return fill_baseline;
}

RowDouble choose_double() {
#if defined(__x86_64__) && (defined(__clang__) || defined(__GNUC__))
  if (has_avx2()) return double_avx2;
#endif
  return double_baseline;
}

}  // namespace

void double_row(std::uint32_t* dst, const std::uint32_t* src, int n) {
  // The choice is made on the first call and kept; C++ makes that initialisation safe between
  // threads. dst needs room for 2 * n pixels.
  static const RowDouble stretch = choose_double();
  stretch(dst, src, n);
}

void blend_row(std::uint32_t* dst, const std::uint32_t* src, int n, int fade) {
  static const RowBlend blend = choose_blend();
  blend(dst, src, n, fade);
}

void blend_premultiplied_row(std::uint32_t* dst, const std::uint32_t* src, int n) {
  static const RowOver blend = choose_over();
  blend(dst, src, n);
}

void fill_row(std::uint32_t* dst, int n, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
  static const RowFill fill = choose_fill();
  // The fill's share of each channel is taken first, as SDL does: (c * a) / 255; no channel can carry,
  // since (d * (255 - a)) / 255 + (c * a) / 255 stays below 256.
  const std::uint32_t add = div255(255u * a) << 24 | div255(std::uint32_t{r} * a) << 16 |
                            div255(std::uint32_t{g} * a) << 8 | div255(std::uint32_t{b} * a);
  // At opacity 0 add is 0 and rest 255, so the row stays as it was; at 255 rest is 0 and the
  // colour replaces it.
  fill(dst, n, add, 255u - a);
}

}  // namespace runtime::window
