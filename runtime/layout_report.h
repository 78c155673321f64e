// Where a frame drew its texts and laid its touch areas, in picture units, so that sizes on screen can be
// measured from the game's own layout: the browser test and the window test read it as JSON.
#pragma once

#include <string>
#include <vector>

#include "runtime/canvas.h"
#include "runtime/entity.h"

namespace runtime {

struct LaidText {
  std::string text;
  Box box;          // the lines' box as laid out
  double size = 0;  // the font's size as drawn, in picture units
  Colour colour;
  double alpha = 1;
  bool additive = false;
};

struct LaidTouch {
  std::string name;
  Box box;
};

struct LayoutReport {
  std::vector<LaidText> texts;
  std::vector<LaidTouch> touches;
  void clear() {
    texts.clear();
    touches.clear();
  }
  // The report with every box and size in the window's own pixels (CSS pixels in the browser): the picture
  // stands at (left, top) in the window, `per_unit` of them to a picture unit; `ui_scale` is the scale the
  // screen's elements were drawn at.
  std::string json(double per_unit, double left, double top, double ui_scale) const;
};

}  // namespace runtime
