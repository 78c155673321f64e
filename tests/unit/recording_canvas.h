// A canvas that records every drawing call with its arguments, so tests can ask what was drawn where.
// Text measures are fixed per font so layouts are predictable.
#pragma once

#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/canvas.h"

namespace testing_support {

// Stands in for a real canvas by turning drawing calls into a list of plain records that a test
// can search. The drawing overrides go through one private helper that appends a record, so the
// list keeps the order of the calls. Surfaces are only numbers and target changes are ignored, so
// no pixels exist. The query methods return pointers into the list, which hold only until the next
// drawing call or clear.
enum class Op { background, additive, sprite, sprite_part, rect, circle, line, triangle, text, surface };

// One record serves all kinds of call, and fields a call does not use keep their defaults. For
// surface calls the id holds the surface number instead of a sprite.
struct DrawCall {
  Op op = Op::sprite;
  int id = -1;               // sprite id
  double frame = 0;          // sprite frame
  std::vector<double> v;     // the call's numbers in argument order (positions, sizes, scales)
  runtime::Colour colour{};  // blend or fill colour
  double alpha = 1;
  std::string text;  // text calls
  runtime::TextStyle style{};
  bool flag = false;  // additive on or off
};

class RecordingCanvas final : public runtime::Canvas {
 public:
  // Grows until clear is called, so a test that wants a single frame must empty it before that
  // frame.
  std::vector<DrawCall> calls;
  bool hidden = false;  // stands for the canvas of frames that nobody sees

  // Per-character advance and line height of each font, in pixels.
  static double advance(runtime::Font f) {
    switch (f) {
      case runtime::Font::ms:
        return 10;
      case runtime::Font::m:
      case runtime::Font::m_t:
        return 12;
      case runtime::Font::ml:
      case runtime::Font::ml_t:
        return 16;
      case runtime::Font::l:
      case runtime::Font::l_t:
        return 20;
      case runtime::Font::x:
      case runtime::Font::x_t:
        return 40;
    }
    // Reached only for a value outside the listed fonts; it also keeps the function returning on
    // every path.
    return 12;
  }
  static double line_height(runtime::Font f) { return advance(f) * 2; }

  void set_background(runtime::Colour c) override { add(Op::background, -1, 0, {}, c); }
  void set_additive(bool on) override { add(Op::additive, -1, 0, {}).flag = on; }
  void sprite(int id, double frame, double x, double y, double sx, double sy, double rot,
              runtime::Colour blend, double alpha) override {
    add(Op::sprite, id, frame, {x, y, sx, sy, rot}, blend, alpha);
  }
  void sprite_part(int id, double frame, double left, double top, double w, double h, double x, double y,
                   runtime::Colour blend, double alpha) override {
    add(Op::sprite_part, id, frame, {left, top, w, h, x, y}, blend, alpha);
  }
  void rect(double x1, double y1, double x2, double y2, runtime::Colour c, double alpha) override {
    add(Op::rect, -1, 0, {x1, y1, x2, y2}, c, alpha);
  }
  void circle(double x, double y, double r, runtime::Colour c, double alpha) override {
    add(Op::circle, -1, 0, {x, y, r}, c, alpha);
  }
  void line(double x1, double y1, double x2, double y2, double w, runtime::Colour c, double alpha) override {
    add(Op::line, -1, 0, {x1, y1, x2, y2, w}, c, alpha);
  }
  void triangle(double x1, double y1, double x2, double y2, double x3, double y3, runtime::Colour c,
                double alpha) override {
    add(Op::triangle, -1, 0, {x1, y1, x2, y2, x3, y3}, c, alpha);
  }
  void text(std::string_view s, double x, double y, const runtime::TextStyle& style) override {
    DrawCall& d = add(Op::text, -1, 0, {x, y}, style.colour, style.alpha);
    d.text = std::string(s);
    d.style = style;
  }
  bool reaches_screen() const override { return !hidden; }
  bool art_here(int id, double frame) override { return !art_here_only || art_here_only(id, frame); }
  bool all_art_here() override { return !art_here_only; }

  // Set, only the frames it accepts are here, as in a page still downloading the rest of the art.
  std::function<bool(int, double)> art_here_only;
  int create_surface(int, int) override { return next_surface_++; }
  bool surface_exists(int s) override { return s >= 0 && s < next_surface_; }
  void set_target(int) override {}
  void reset_target() override {}
  void clear_target(runtime::Colour, double) override {}
  void draw_surface_part(int s, double left, double top, double w, double h, double x, double y,
                         double alpha) override {
    add(Op::surface, s, 0, {x, y, left, top, w, h}, runtime::kWhite, alpha);
  }
  void draw_surface(int s, double x, double y, double alpha) override {
    add(Op::surface, s, 0, {x, y}, runtime::kWhite, alpha);
  }
  // The widest '#'-separated line.
  double text_width(std::string_view s, runtime::Font f) override {
    double widest = 0;
    for (std::string_view line : split(s))
      widest = std::max(widest, advance(f) * static_cast<double>(line.size()));
    return widest;
  }
  // '#' breaks a line; a line wider than the wrap width takes as many lines as it needs.
  double text_height(std::string_view s, runtime::Font f, double wrap) override {
    double lines = 0;
    for (std::string_view line : split(s)) {
      const double w = advance(f) * static_cast<double>(line.size());
      lines += wrap > 0 ? std::max(1.0, std::ceil(w / wrap)) : 1;
    }
    return lines * line_height(f);
  }

  // Queries.
  std::vector<const DrawCall*> all(Op op) const {
    std::vector<const DrawCall*> out;
    for (const DrawCall& d : calls)
      if (d.op == op) out.push_back(&d);
    return out;
  }
  // The rectangles but the plates laid right under a text (draw_plated_text), which are of its two shades.
  std::vector<const DrawCall*> rects_but_plates() const {
    std::vector<const DrawCall*> out;
    for (std::size_t i = 0; i < calls.size(); ++i) {
      if (calls[i].op != Op::rect) continue;
      std::size_t next = i + 1;
      while (next < calls.size() && calls[next].op == Op::additive) ++next;
      const runtime::Colour c = calls[i].colour;
      const bool plate = next < calls.size() && calls[next].op == Op::text &&
                         (c == runtime::Colour::hex(0x151826) || c == runtime::Colour::hex(0xFAF6EE));
      if (!plate) out.push_back(&calls[i]);
    }
    return out;
  }
  std::vector<const DrawCall*> sprites(int id) const {
    std::vector<const DrawCall*> out;
    for (const DrawCall& d : calls)
      if (d.op == Op::sprite && d.id == id) out.push_back(&d);
    return out;
  }
  const DrawCall* find_text(std::string_view s) const {
    for (const DrawCall& d : calls)
      if (d.op == Op::text && d.text == s) return &d;
    return nullptr;
  }
  const DrawCall* text_starting(std::string_view prefix) const {
    for (const DrawCall& d : calls)
      if (d.op == Op::text && d.text.starts_with(prefix)) return &d;
    return nullptr;
  }
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const DrawCall& d : calls)
      if (d.op == Op::text) out.push_back(d.text);
    return out;
  }
  void clear() { calls.clear(); }

 private:
  // The returned reference is good only until the next append, which may move the records.
  DrawCall& add(Op op, int id, double frame, std::vector<double> v, runtime::Colour colour = runtime::kWhite,
                double alpha = 1) {
    DrawCall& d = calls.emplace_back();
    d.op = op;
    d.id = id;
    d.frame = frame;
    d.v = std::move(v);
    d.colour = colour;
    d.alpha = alpha;
    return d;
  }
  // The pieces are views into the argument and must not outlive it. Empty pieces are kept: "a##b"
  // gives "a", "" and "b", and an empty text gives one empty piece.
  static std::vector<std::string_view> split(std::string_view s) {
    std::vector<std::string_view> out;
    while (true) {
      const std::size_t at = s.find('#');
      out.push_back(s.substr(0, at));
      if (at == std::string_view::npos) return out;
      s.remove_prefix(at + 1);
    }
  }
  int next_surface_ = 0;
};

}  // namespace testing_support
