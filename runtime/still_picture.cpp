// Passing calls on while keeping those of the screen, and drawing them again in their order.
#include "runtime/still_picture.h"

namespace runtime {

// Passes each drawing call to the inner canvas at once and, while the target is the screen, also
// notes it in a list that can be drawn again. start_frame rewinds the list, the drawing methods
// add to it through next, and draw_again walks the noted calls in order. The replay goes straight
// to the inner canvas, so it adds nothing to the list and can be repeated. Nothing is noted before
// the first start_frame, nor between set_target and reset_target.
void StillPicture::start_frame() {
  // Only the count goes back; the entries stay for reuse. After a frame of 8 calls, one of 5
  // overwrites entries 0 to 4, and draw_again stops at 5, so the 3 old ones are not drawn.
  used_ = 0;
  on_screen_ = true;
  // Kept even where nobody sees the frame (a screenshot run draws only its last): it may be wanted again.
  framed_ = true;
}

// Gives the entry just filled, or null when the call is not to be kept, so a caller that adds more
// to it must test the result first.
StillPicture::Call* StillPicture::next(Kind kind, int id, std::array<double, 9> v, Colour c) {
  if (!on_screen_ || !framed_) return nullptr;
  if (used_ == calls_.size()) calls_.emplace_back();
  Call& call = calls_[used_++];
  call.kind = kind;
  call.id = id;
  // Numbers a call does not give are zero. Text and style are not reset here: a reused entry may
  // still hold old ones, which draw_again reads only for Kind::text.
  call.v = v;
  call.colour = c;
  return &call;
}

void StillPicture::set_background(Colour c) {
  inner().set_background(c);
  next(Kind::background, 0, {}, c);
}

void StillPicture::set_additive(bool on) {
  inner().set_additive(on);
  next(Kind::additive, on ? 1 : 0, {}, {});
}

void StillPicture::sprite(int id, double frame, double x, double y, double sx, double sy, double rotation,
                          Colour blend, double alpha) {
  inner().sprite(id, frame, x, y, sx, sy, rotation, blend, alpha);
  // The order in these braces is the one draw_again unpacks: frame is v[0] and alpha v[6]. A
  // change here needs the same change there.
  next(Kind::sprite, id, {frame, x, y, sx, sy, rotation, alpha}, blend);
}

void StillPicture::sprite_part(int id, double frame, double left, double top, double width, double height,
                               double x, double y, Colour blend, double alpha) {
  inner().sprite_part(id, frame, left, top, width, height, x, y, blend, alpha);
  next(Kind::sprite_part, id, {frame, left, top, width, height, x, y, alpha}, blend);
}

void StillPicture::rect(double x1, double y1, double x2, double y2, Colour c, double alpha) {
  inner().rect(x1, y1, x2, y2, c, alpha);
  next(Kind::rect, 0, {x1, y1, x2, y2, alpha}, c);
}

void StillPicture::circle(double x, double y, double radius, Colour c, double alpha) {
  inner().circle(x, y, radius, c, alpha);
  next(Kind::circle, 0, {x, y, radius, alpha}, c);
}

void StillPicture::line(double x1, double y1, double x2, double y2, double width, Colour c, double alpha) {
  inner().line(x1, y1, x2, y2, width, c, alpha);
  next(Kind::line, 0, {x1, y1, x2, y2, width, alpha}, c);
}

void StillPicture::triangle(double x1, double y1, double x2, double y2, double x3, double y3, Colour c,
                            double alpha) {
  inner().triangle(x1, y1, x2, y2, x3, y3, c, alpha);
  next(Kind::triangle, 0, {x1, y1, x2, y2, x3, y3, alpha}, c);
}

void StillPicture::text(std::string_view s, double x, double y, const TextStyle& style) {
  inner().text(s, x, y, style);
  if (Call* call = next(Kind::text, 0, {x, y}, style.colour)) {
    // The characters are copied, since a string_view does not own them and the replay comes later.
    call->text.assign(s);
    call->style = style;
  }
}

void StillPicture::set_target(int surface) {
  inner().set_target(surface);
  // What goes into a surface stays there: only the calls that lay it on the screen are kept.
  on_screen_ = false;
}

void StillPicture::reset_target() {
  inner().reset_target();
  on_screen_ = true;
}

void StillPicture::draw_surface(int surface, double x, double y, double alpha) {
  inner().draw_surface(surface, x, y, alpha);
  next(Kind::surface, surface, {x, y, alpha}, {});
}

void StillPicture::draw_surface_part(int surface, double left, double top, double width, double height,
                                     double x, double y, double alpha) {
  inner().draw_surface_part(surface, left, top, width, height, x, y, alpha);
  next(Kind::surface_part, surface, {left, top, width, height, x, y, alpha}, {});
}

void StillPicture::set_ui_scale(double scale, double least_text) {
  inner().set_ui_scale(scale, least_text);
  next(Kind::ui_scale, 0, {scale, least_text}, {});
}

void StillPicture::draw_again() {
  // Before the first start_frame there is no picture, and the inner canvas is left untouched.
  if (!framed_) return;
  Canvas& c = inner();
  for (std::size_t i = 0; i < used_; ++i) {
    const Call& k = calls_[i];
    const auto& v = k.v;
    switch (k.kind) {
      case Kind::background:
        c.set_background(k.colour);
        break;
      case Kind::additive:
        c.set_additive(k.id != 0);
        break;
      case Kind::sprite:
        c.sprite(k.id, v[0], v[1], v[2], v[3], v[4], v[5], k.colour, v[6]);
        break;
      case Kind::sprite_part:
        c.sprite_part(k.id, v[0], v[1], v[2], v[3], v[4], v[5], v[6], k.colour, v[7]);
        break;
      case Kind::rect:
        c.rect(v[0], v[1], v[2], v[3], k.colour, v[4]);
        break;
      case Kind::circle:
        c.circle(v[0], v[1], v[2], k.colour, v[3]);
        break;
      case Kind::line:
        c.line(v[0], v[1], v[2], v[3], v[4], k.colour, v[5]);
        break;
      case Kind::triangle:
        c.triangle(v[0], v[1], v[2], v[3], v[4], v[5], k.colour, v[6]);
        break;
      case Kind::text:
        c.text(k.text, v[0], v[1], k.style);
        break;
      case Kind::surface:
        // Only the surface's number was kept, not its pixels, so one that no longer exists by the
        // time of the replay is skipped.
        if (c.surface_exists(k.id)) c.draw_surface(k.id, v[0], v[1], v[2]);
        break;
      case Kind::surface_part:
        if (c.surface_exists(k.id)) c.draw_surface_part(k.id, v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
        break;
      case Kind::ui_scale:
        c.set_ui_scale(v[0], v[1]);
        break;
    }
  }
  // The kept calls may end with additive on or another scale set; neither may leak into what is
  // drawn after the replay.
  c.set_additive(false);
  c.set_ui_scale(1, 0);
}

}  // namespace runtime
