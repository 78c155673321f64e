// The canvas of frames that nobody sees (a minimised window, the frames before a screenshot): draws go
// nowhere, while surfaces, measures and the background stay those of the real canvas.
#pragma once

#include "runtime/discarding_canvas.h"

namespace runtime::window {

class HiddenCanvas final : public DiscardingCanvas {
 public:
  explicit HiddenCanvas(Canvas& real) : real_(real) {}

  void set_background(Colour c) override { real_.set_background(c); }
  // Surface numbers come from the real canvas, so they stay valid when the window shows again.
  int create_surface(int width, int height) override { return real_.create_surface(width, height); }
  bool surface_exists(int surface) override { return real_.surface_exists(surface); }
  double text_width(std::string_view s, Font f) override { return real_.text_width(s, f); }
  double text_height(std::string_view s, Font f, double wrap_width) override {
    return real_.text_height(s, f, wrap_width);
  }
  bool reaches_screen() const override { return false; }
  // Measures follow the scale the screen would be drawn at.
  void set_ui_scale(double scale, double least_text) override { real_.set_ui_scale(scale, least_text); }
  bool art_here(int id, double frame) override { return real_.art_here(id, frame); }
  bool all_art_here() override { return real_.all_art_here(); }
  void want_art(int id) override { real_.want_art(id); }

 private:
  Canvas& real_;
};

}  // namespace runtime::window
