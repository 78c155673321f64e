// The base of canvases whose drawing goes nowhere (the headless run, frames that nobody sees): every draw
// is ignored, and what remains (background, surfaces, text measures) is left to the canvas built on it.
#pragma once

#include "runtime/canvas.h"

namespace runtime {

class DiscardingCanvas : public Canvas {
 public:
  void set_additive(bool) override {}
  void sprite(int, double, double, double, double, double, double, Colour, double) override {}
  void sprite_part(int, double, double, double, double, double, double, double, Colour, double) override {}
  void rect(double, double, double, double, Colour, double) override {}
  void circle(double, double, double, Colour, double) override {}
  void line(double, double, double, double, double, Colour, double) override {}
  void triangle(double, double, double, double, double, double, Colour, double) override {}
  void text(std::string_view, double, double, const TextStyle&) override {}
  void set_target(int) override {}
  void reset_target() override {}
  void clear_target(Colour, double) override {}
  void draw_surface(int, double, double, double) override {}
  void draw_surface_part(int, double, double, double, double, double, double, double) override {}
};

}  // namespace runtime
