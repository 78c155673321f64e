// Drawing calls the game makes. The window backend turns them into pictures; the headless one ignores them.
#pragma once

#include <cstdint>
#include <string_view>

namespace runtime {

struct Colour {
  std::uint8_t r = 255, g = 255, b = 255;
  static constexpr Colour hex(std::uint32_t rgb) {
    return Colour{static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                  static_cast<std::uint8_t>(rgb)};
  }
  constexpr std::uint32_t rgb() const { return (std::uint32_t{r} << 16) | (std::uint32_t{g} << 8) | b; }
  constexpr bool operator==(const Colour&) const = default;
};

constexpr Colour kWhite = Colour::hex(0xFFFFFF);
constexpr Colour kBlack = Colour::hex(0x000000);

enum class Font { m, ms, ml, l, x, x_t, m_t, l_t, ml_t };
enum class HAlign { left, centre, right };
enum class VAlign { top, middle, bottom };

struct TextStyle {
  Font font = Font::m;
  HAlign halign = HAlign::left;
  VAlign valign = VAlign::top;
  Colour colour = kWhite;
  double alpha = 1;
  double wrap_width = -1;  // negative: no wrapping; '#' always breaks a line
};

class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual void set_background(Colour c) = 0;
  virtual void set_additive(bool on) = 0;
  virtual void sprite(int id, double frame, double x, double y, double scale_x = 1, double scale_y = 1,
                      double rotation = 0, Colour blend = kWhite, double alpha = 1) = 0;
  // Only the part (left, top, width, height) of the frame, placed with its top-left corner at (x, y).
  virtual void sprite_part(int id, double frame, double left, double top, double width, double height,
                           double x, double y, Colour blend = kWhite, double alpha = 1) = 0;
  virtual void rect(double x1, double y1, double x2, double y2, Colour c, double alpha = 1) = 0;
  virtual void circle(double x, double y, double radius, Colour c, double alpha = 1) = 0;
  virtual void line(double x1, double y1, double x2, double y2, double width, Colour c, double alpha = 1) = 0;
  virtual void triangle(double x1, double y1, double x2, double y2, double x3, double y3, Colour c,
                        double alpha = 1) = 0;
  virtual void text(std::string_view s, double x, double y, const TextStyle& style) = 0;
  // Off-screen surfaces, which the platform may lose (then `surface_exists` is false and the owner makes a
  // new one). Drawing goes to the target surface until `reset_target`.
  virtual int create_surface(int width, int height) = 0;
  virtual bool surface_exists(int surface) = 0;
  virtual void set_target(int surface) = 0;
  virtual void reset_target() = 0;
  virtual void clear_target(Colour c, double alpha) = 0;
  virtual void draw_surface(int surface, double x, double y, double alpha = 1) = 0;
  // Draws the part of a surface from (left, top), width by height in its own units, with that corner at
  // (x, y); what lies outside the surface is left out.
  virtual void draw_surface_part(int surface, double left, double top, double width, double height, double x,
                                 double y, double alpha = 1) = 0;
  virtual double text_width(std::string_view s, Font f) = 0;
  virtual double text_height(std::string_view s, Font f, double wrap_width) = 0;
  // False for the canvas of frames that nobody sees: what is drawn through it, into surfaces too, is lost.
  virtual bool reaches_screen() const { return true; }
  // From now on what is drawn on the screen (not into surfaces) is drawn `scale` times as large, about the
  // picture's top-left corner, and no text there is smaller than `least_text` picture units: a smaller
  // font grows, and so do its measures. 1 and 0 draw as given. A canvas that only draws ignores it.
  virtual void set_ui_scale(double /*scale*/, double /*least_text*/) {}
  // Says where a touch area lies this frame, for the layout report; draws nothing.
  virtual void touch_area(std::string_view /*name*/, double /*left*/, double /*top*/, double /*right*/,
                          double /*bottom*/) {}
  // Whether a sprite's frame is here to be drawn, and whether all the art is: false only where art still
  // comes while the game runs (a page downloading it), and a frame not here is drawn as nothing meanwhile.
  virtual bool art_here(int id, double frame) {
    (void)id;
    (void)frame;
    return true;
  }
  virtual bool all_art_here() { return true; }
  // The game is about to draw the sprite: where some art is fetched only when it is needed (a page that
  // downloads the buildings of a ground once it is played or about to be), that sprite's starts coming
  // now. Elsewhere all the art is here already.
  virtual void want_art(int /*id*/) {}
};

}  // namespace runtime
