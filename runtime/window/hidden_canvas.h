// The canvas of frames that nobody sees (a minimised window, the frames before a screenshot): draws go
// nowhere, while surfaces, measures and the background stay those of the real canvas.
#pragma once

#include "runtime/canvas.h"

namespace runtime::window {

class HiddenCanvas final : public Canvas {
 public:
  explicit HiddenCanvas(Canvas& real) : real_(real) {}

  void set_background(Colour c) override { real_.set_background(c); }
  void set_additive(bool) override {}
  void sprite(int, double, double, double, double, double, double, Colour, double) override {}
  void sprite_part(int, double, double, double, double, double, double, double, Colour, double) override {}
  void rect(double, double, double, double, Colour, double) override {}
  void circle(double, double, double, Colour, double) override {}
  void line(double, double, double, double, double, Colour, double) override {}
  void triangle(double, double, double, double, double, double, Colour, double) override {}
  void text(std::string_view, double, double, const TextStyle&) override {}
  // Surface numbers come from the real canvas, so they stay valid when the window shows again.
  int create_surface(int width, int height) override { return real_.create_surface(width, height); }
  bool surface_exists(int surface) override { return real_.surface_exists(surface); }
  void set_target(int) override {}
  void reset_target() override {}
  void clear_target(Colour, double) override {}
  void draw_surface(int, double, double, double) override {}
  void draw_surface_part(int, double, double, double, double, double, double, double) override {}
  double text_width(std::string_view s, Font f) override { return real_.text_width(s, f); }
  double text_height(std::string_view s, Font f, double wrap_width) override {
    return real_.text_height(s, f, wrap_width);
  }
  bool reaches_screen() const override { return false; }

 private:
  Canvas& real_;
};

}  // namespace runtime::window
