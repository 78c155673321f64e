// Colour arithmetic for the art: Cairo wants 0..1 channels, and every face is a lit or shaded base colour.
#pragma once

#include "runtime/canvas.h"

namespace presentation::art {

struct Rgb {
  double r = 1, g = 1, b = 1;
};

constexpr Rgb rgb(runtime::Colour c) {
  return {c.r / 255.0, c.g / 255.0, c.b / 255.0};
}
constexpr Rgb rgb(unsigned hex) {
  return rgb(runtime::Colour::hex(hex));
}

constexpr Rgb mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Toward the warm sunlight (tops) and toward the cool shadow (right faces, undersides).
Rgb lit(Rgb c, double t = 0.35);
Rgb shade(Rgb c, double t = 0.3);

// The three visible faces of a block lit from the upper left, and the line drawn along its edges.
struct Mat {
  Rgb top, left, right, edge;
};
Mat mat(Rgb base);
inline Mat mat(runtime::Colour base) {
  return mat(rgb(base));
}

}  // namespace presentation::art
