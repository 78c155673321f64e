// A canvas between the game and the real one: it passes every call on and keeps the screen's calls of the
// last frame drawn through it, so that frame can be drawn again as it was (the picture behind a pause).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "runtime/canvas.h"
#include "runtime/platform.h"

namespace runtime {

class StillPicture final : public Canvas {
 public:
  // Passes on to the platform's canvas of the moment (a hidden one for frames that nobody sees).
  explicit StillPicture(Platform& platform) : platform_(platform) {}

  // A new frame is drawn through this canvas: the calls kept so far make way for its own.
  void start_frame();
  // Whether a frame has been kept.
  bool kept() const { return framed_; }
  // Draws the kept frame's screen calls again on the canvas this one passes on to.
  void draw_again();

  void set_background(Colour c) override;
  void set_additive(bool on) override;
  void sprite(int id, double frame, double x, double y, double scale_x, double scale_y, double rotation,
              Colour blend, double alpha) override;
  void sprite_part(int id, double frame, double left, double top, double width, double height, double x,
                   double y, Colour blend, double alpha) override;
  void rect(double x1, double y1, double x2, double y2, Colour c, double alpha) override;
  void circle(double x, double y, double radius, Colour c, double alpha) override;
  void line(double x1, double y1, double x2, double y2, double width, Colour c, double alpha) override;
  void triangle(double x1, double y1, double x2, double y2, double x3, double y3, Colour c,
                double alpha) override;
  void text(std::string_view s, double x, double y, const TextStyle& style) override;
  int create_surface(int width, int height) override { return inner().create_surface(width, height); }
  bool surface_exists(int surface) override { return inner().surface_exists(surface); }
  void set_target(int surface) override;
  void reset_target() override;
  void clear_target(Colour c, double alpha) override { inner().clear_target(c, alpha); }
  void draw_surface(int surface, double x, double y, double alpha) override;
  void draw_surface_part(int surface, double left, double top, double width, double height, double x,
                         double y, double alpha) override;
  double text_width(std::string_view s, Font f) override { return inner().text_width(s, f); }
  double text_height(std::string_view s, Font f, double wrap_width) override {
    return inner().text_height(s, f, wrap_width);
  }
  bool reaches_screen() const override { return inner().reaches_screen(); }
  void set_ui_scale(double scale, double least_text) override;
  void touch_area(std::string_view name, double left, double top, double right, double bottom) override {
    inner().touch_area(name, left, top, right, bottom);
  }
  bool art_here(int id, double frame) override { return inner().art_here(id, frame); }
  bool all_art_here() override { return inner().all_art_here(); }
  void want_art(int id) override { inner().want_art(id); }

 private:
  enum class Kind {
    background,
    additive,
    sprite,
    sprite_part,
    rect,
    circle,
    line,
    triangle,
    text,
    surface,
    surface_part,
    ui_scale
  };
  struct Call {
    Kind kind = Kind::rect;
    int id = 0;
    std::array<double, 9> v{};
    Colour colour{};
    TextStyle style{};
    std::string text;
  };
  // The next call to fill in, or nullptr when the call is not kept (into a surface, or nobody sees it).
  Call* next(Kind kind, int id, std::array<double, 9> v, Colour c);

  Canvas& inner() const { return platform_.canvas(); }

  Platform& platform_;
  std::vector<Call> calls_;  // kept for their strings' room: only the first `used_` are this frame's
  std::size_t used_ = 0;
  bool on_screen_ = true;
  bool framed_ = false;
};

}  // namespace runtime
