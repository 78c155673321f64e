// The row blend, compiled for the baseline processor and for AVX2, chosen once at run time.
#include "runtime/window/pixel_blend.h"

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
    if constexpr (kFaded) s = (((s >> 24) * fade + kFadeSteps / 2) / kFadeSteps) << 24 | (s & 0xFFFFFFu);
    const std::uint32_t a = s >> 24, rest = 255 - a;
    const std::uint32_t rb =
        ((((s & 0xFF00FFu) * a) >> 8) & 0xFF00FFu) + ((((d & 0xFF00FFu) * rest) >> 8) & 0xFF00FFu);
    const std::uint32_t ag = (((((s >> 8) & 0xFFu) | 0xFF0000u) * a >> 8) & 0xFF00FFu) +
                             ((((d >> 8) & 0xFF00FFu) * rest >> 8) & 0xFF00FFu);
    std::uint32_t out = rb | (ag << 8);
    out = a == 0 ? d : out;
    out = a == 255 ? s : out;
    dst[i] = out;
  }
}

#if defined(__x86_64__) && (defined(__clang__) || defined(__GNUC__))
__attribute__((target("avx2"))) void blend_avx2(std::uint32_t* dst, const std::uint32_t* src, int n,
                                                int fade) {
  if (fade >= kFadeSteps)
    blend_pixels<false>(dst, src, n, 0);
  else
    blend_pixels<true>(dst, src, n, static_cast<std::uint32_t>(fade));
}
#endif

void blend_baseline(std::uint32_t* dst, const std::uint32_t* src, int n, int fade) {
  if (fade >= kFadeSteps)
    blend_pixels<false>(dst, src, n, 0);
  else
    blend_pixels<true>(dst, src, n, static_cast<std::uint32_t>(fade));
}

using RowBlend = void (*)(std::uint32_t*, const std::uint32_t*, int, int);

RowBlend choose() {
#if defined(__x86_64__) && (defined(__clang__) || defined(__GNUC__))
  if (__builtin_cpu_supports("avx2")) return blend_avx2;
#endif
  return blend_baseline;
}

}  // namespace

void blend_row(std::uint32_t* dst, const std::uint32_t* src, int n, int fade) {
  static const RowBlend blend = choose();
  blend(dst, src, n, fade);
}

}  // namespace runtime::window
