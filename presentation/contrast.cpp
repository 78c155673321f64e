// Relative luminance, contrast ratio and the lift of a text colour towards white.
#include "presentation/contrast.h"

#include <algorithm>
#include <cmath>

namespace presentation {

namespace {

double linear(std::uint8_t channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

runtime::Colour towards_white(runtime::Colour c, double t) {
  auto mix = [t](std::uint8_t v) { return static_cast<std::uint8_t>(std::lround(v + (255 - v) * t)); };
  return runtime::Colour{mix(c.r), mix(c.g), mix(c.b)};
}

}  // namespace

namespace {
bool high_contrast = false;
}  // namespace

double text_contrast() {
  return high_contrast ? kHighContrast : kReadableContrast;
}

void set_high_contrast(bool on) {
  high_contrast = on;
}

double relative_luminance(runtime::Colour c) {
  return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

double contrast_ratio(runtime::Colour a, runtime::Colour b) {
  const double la = relative_luminance(a), lb = relative_luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

runtime::Colour lift_to_contrast(runtime::Colour text, runtime::Colour backdrop, double ratio) {
  const double own = contrast_ratio(text, backdrop);
  if (own >= ratio) return text;
  const double white = contrast_ratio(runtime::kWhite, backdrop);
  if (white < ratio) return white > own ? runtime::kWhite : text;
  // The mix lightens steadily with its share of white; once lighter than the backdrop it stands further
  // apart the more white it takes. So the shares that reach the ratio run from one least share up to 1,
  // and halving finds that share to a 256th.
  const double behind = relative_luminance(backdrop);
  double short_of = 0, enough = 1;
  for (int i = 0; i < 8; ++i) {
    const double mid = (short_of + enough) / 2;
    const runtime::Colour m = towards_white(text, mid);
    if (relative_luminance(m) > behind && contrast_ratio(m, backdrop) >= ratio) {
      enough = mid;
    } else {
      short_of = mid;
    }
  }
  return towards_white(text, enough);
}

}  // namespace presentation
