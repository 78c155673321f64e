// Where the one 1920 by 1080 picture sits in a window of any size, and how window points map back into it.
#pragma once

#include <algorithm>
#include <cmath>

namespace runtime::window {

constexpr double kPictureWidth = 1920;
constexpr double kPictureHeight = 1080;

struct Extent {
  double width = 0, height = 0;
};

struct Point {
  double x = 0, y = 0;
};

// The picture's rectangle in drawable pixels and its uniform scale (drawable pixels per picture unit).
struct Viewport {
  double x = 0, y = 0, width = 0, height = 0;
  double scale = 1;
};

// The largest rectangle of the picture's shape centred in the drawable; the rest is bars.
inline Viewport fit_picture(Extent drawable) {
  Viewport v;
  if (drawable.width <= 0 || drawable.height <= 0) return v;
  // The side that fills the drawable takes its length exactly, so no rounding leaves a sliver of bar.
  if (drawable.width / kPictureWidth <= drawable.height / kPictureHeight) {
    v.scale = drawable.width / kPictureWidth;
    v.width = drawable.width;
    v.height = kPictureHeight * v.scale;
  } else {
    v.scale = drawable.height / kPictureHeight;
    v.width = kPictureWidth * v.scale;
    v.height = drawable.height;
  }
  v.x = (drawable.width - v.width) / 2;
  v.y = (drawable.height - v.height) / 2;
  return v;
}

// A point in window coordinates (those of mouse and touch events) as a point of the picture. On high-DPI
// screens the drawable has more pixels than the window has coordinates, so the point is first scaled up.
inline Point window_to_picture(Extent window, Extent drawable, Point p) {
  if (window.width <= 0 || window.height <= 0) return p;
  Viewport v = fit_picture(drawable);
  if (v.scale <= 0) return p;
  double dx = p.x * drawable.width / window.width;
  double dy = p.y * drawable.height / window.height;
  return {(dx - v.x) / v.scale, (dy - v.y) / v.scale};
}

// The requested window size made to fit the bounds while keeping its width-to-height ratio.
inline Extent clamp_keeping_ratio(Extent wanted, Extent bounds) {
  if (wanted.width <= 0 || wanted.height <= 0) return wanted;
  if (wanted.width <= bounds.width && wanted.height <= bounds.height) return wanted;
  // The tighter side takes the bound exactly, the other follows the ratio in whole pixels.
  if (bounds.width / wanted.width < bounds.height / wanted.height)
    return {bounds.width, std::floor(bounds.width * wanted.height / wanted.width)};
  return {std::floor(bounds.height * wanted.width / wanted.height), bounds.height};
}

// The largest 16:9 rectangle inside the bounds: the size the window opens at.
inline Extent fit_sixteen_by_nine(Extent bounds) {
  double h = std::min(bounds.height, bounds.width * 9 / 16);
  return {std::floor(h * 16 / 9), std::floor(h)};
}

}  // namespace runtime::window
