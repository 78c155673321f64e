// Text and off-screen surfaces on the canvas, and the layout report of where texts and touch areas lie on
// the screen, texts drawn into a surface too once the surface is shown.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "runtime/window/sdl_canvas.h"

namespace runtime::window {

// Draws strings, clears targets and copies surface textures, sending the gathered shapes first in
// each so that the order stays as drawn. A surface is made by create_surface, filled between
// set_target and reset_target, then shown whole or in part by its id. Drawing calls offer
// themselves to keep and stop there if it takes them. Texts drawn into a surface are stored with
// it in its own units, and report_surface moves them to screen positions when the surface is drawn
// there.
void SdlCanvas::text(std::string_view s, double x, double y, const TextStyle& style) {
  flush_batch();
  if (drawing_nowhere_ || style.alpha <= 0 || s.empty()) return;
  const double g = grow(style.font);
  if (report_ && target_ < 0) {
    // In picture units: the screen's units at the UI scale.
    LaidText t = laid_text(s, x, y, style, g);
    const double u = ui_scale_;
    t.box = {t.box.left * u, t.box.top * u, t.box.right * u, t.box.bottom * u};
    t.size *= u;
    report_->texts.push_back(std::move(t));
  } else if (report_) {
    // Stored without ui_scale_, since where this text ends up on screen is known only when the
    // surface is drawn.
    if (auto it = surfaces_.find(target_); it != surfaces_.end())
      it->second.texts.push_back(laid_text(s, x, y, style, g));
  }
  // Comes after the reporting, so hidden texts are still listed.
  if (text_hidden_) return;
  DrawCall call{DrawCall::Kind::text, false, 0, 0, {x, y}, {}};
  call.text = s;
  call.style = style;
  if (keep(std::move(call))) return;
  text_->draw(s, x, y, style, place_, additive_, g);
}

// Turns the anchor point into a box: x and y name the edge or middle that the alignment picks. A
// centred text 40 wide at x = 100 spans 80 to 120. Wrapped text is never taken as wider than its
// wrap width.
LaidText SdlCanvas::laid_text(std::string_view s, double x, double y, const TextStyle& style, double grow) {
  const double w = style.wrap_width > 0 ? std::min(text_width(s, style.font), style.wrap_width)
                                        : text_width(s, style.font);
  const double h = text_height(s, style.font, style.wrap_width);
  double left = x, top = y;
  if (style.halign == HAlign::centre) left -= w / 2;
  if (style.halign == HAlign::right) left -= w;
  if (style.valign == VAlign::middle) top -= h / 2;
  if (style.valign == VAlign::bottom) top -= h;
  return {std::string(s),
          {left, top, left + w, top + h},
          SdlText::size(style.font) * grow,
          style.colour,
          style.alpha,
          additive_};
}

// Cuts each stored text to the part shown, then shifts and scales it. With left = 20, width = 20,
// x = 100 and a UI scale of 2, a text from 10 to 50 is cut to 20 to 40 and reported from 200 to
// 240.
void SdlCanvas::report_surface(const Surface& s, double left, double top, double width, double height,
                               double x, double y) {
  if (!report_ || target_ >= 0) return;
  const double u = ui_scale_;
  for (const LaidText& t : s.texts) {
    const Box b{std::max(t.box.left, left), std::max(t.box.top, top), std::min(t.box.right, left + width),
                std::min(t.box.bottom, top + height)};
    // Texts wholly outside the part, or just touching its edge, are left out.
    if (b.right <= b.left || b.bottom <= b.top) continue;
    LaidText shown = t;
    shown.box = {(x + b.left - left) * u, (y + b.top - top) * u, (x + b.right - left) * u,
                 (y + b.bottom - top) * u};
    shown.size *= u;
    report_->texts.push_back(std::move(shown));
  }
}

void SdlCanvas::touch_area(std::string_view name, double left, double top, double right, double bottom) {
  const double u = ui_scale_;
  // Areas given while a texture is the render target are dropped; unlike texts, they are not
  // stored for later.
  if (report_ && !SDL_GetRenderTarget(renderer_))
    report_->touches.push_back({std::string(name), {left * u, top * u, right * u, bottom * u}});
}

int SdlCanvas::create_surface(int width, int height) {
  flush_batch();
  Surface s;
  s.width = std::max(1, width);
  s.height = std::max(1, height);
  // As sharp as the picture is on screen at the time it is made.
  s.scale = std::max(1.0, viewport_.scale);
  // Rounded up so that a fraction of a pixel is not lost: 101 units at scale 1.5 take 152 pixels.
  s.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                static_cast<int>(std::ceil(s.width * s.scale)),
                                static_cast<int>(std::ceil(s.height * s.scale)));
  int id = next_surface_++;
  if (!s.texture) return id;  // never exists: the owner will ask again
  SDL_SetTextureBlendMode(s.texture, premultiplied_ ? premultiplied_blend_ : SDL_BLENDMODE_BLEND);
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, s.texture);
  // A new target texture has undefined contents, so it is made fully transparent before use.
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  SDL_SetRenderTarget(renderer_, previous);
  if (!previous) place_on_screen();
  surfaces_.emplace(id, s);
  return id;
}

void SdlCanvas::set_target(int surface) {
  flush_batch();
  target_ = surface;
  auto it = surfaces_.find(surface);
  if (it == surfaces_.end()) {
    // With an unknown id, later draws return early instead of landing on the target that was set
    // before.
    drawing_nowhere_ = true;
    return;
  }
  ++it->second.generation;  // whatever is drawn now changes what it shows
  target_ = surface;
  SDL_SetRenderTarget(renderer_, it->second.texture);
  SDL_RenderSetClipRect(renderer_, nullptr);
  // The surface has its own origin and scale: at scale 1.5, unit 10 lands on texture pixel 15.
  place_ = {0, 0, it->second.scale};
  drawing_nowhere_ = false;
}

void SdlCanvas::reset_target() {
  target_ = -1;
  place_on_screen();
}

void SdlCanvas::clear_target(Colour c, double alpha) {
  flush_batch();
  if (drawing_nowhere_) return;
  if (keep({DrawCall::Kind::clear, false, 0, 0, {alpha}, c})) return;
  const double a = std::clamp(alpha, 0.0, 1.0);
  // The clear covers these texts, so they must not be reported when the surface is shown.
  if (auto it = surfaces_.find(target_); it != surfaces_.end()) it->second.texts.clear();
  if (SDL_GetRenderTarget(renderer_)) {
    // Surfaces hold premultiplied pixels, as blending onto a transparent target leaves them.
    SDL_SetRenderDrawColor(renderer_, byte(c.r / 255.0 * a), byte(c.g / 255.0 * a), byte(c.b / 255.0 * a),
                           byte(a));
    SDL_RenderClear(renderer_);
    return;
  }
  // The screen is filled opaque whatever the alpha, and only within the viewport's rectangle.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
  SDL_FRect all{static_cast<float>(viewport_.x), static_cast<float>(viewport_.y),
                static_cast<float>(viewport_.width), static_cast<float>(viewport_.height)};
  SDL_RenderFillRectF(renderer_, &all);
}

void SdlCanvas::draw_surface(int surface, double x, double y, double alpha) {
  flush_batch();
  if (drawing_nowhere_ || alpha <= 0) return;
  auto it = surfaces_.find(surface);
  if (it == surfaces_.end()) return;
  // The generation goes up with each set_target, so the same draw of a refilled surface makes a
  // different call.
  if (keep({DrawCall::Kind::surface, false, surface, it->second.generation, {x, y, alpha}, {}})) return;
  const Surface& s = it->second;
  report_surface(s, 0, 0, s.width, s.height, x, y);
  prepare_texture(s.texture, kWhite, alpha);
  SDL_FPoint corner = at(x, y);
  // Sized from the surface's units, not its texture's pixels, so a surface made at another scale
  // still covers the same area.
  SDL_FRect dst{corner.x, corner.y, static_cast<float>(s.width * place_.scale),
                static_cast<float>(s.height * place_.scale)};
  SDL_RenderCopyF(renderer_, s.texture, nullptr, &dst);
}

void SdlCanvas::draw_surface_part(int surface, double left, double top, double width, double height, double x,
                                  double y, double alpha) {
  flush_batch();
  if (drawing_nowhere_ || alpha <= 0) return;
  auto it = surfaces_.find(surface);
  if (it == surfaces_.end()) return;
  if (keep({DrawCall::Kind::surface_part,
            false,
            surface,
            it->second.generation,
            {left, top, width, height, x, y, alpha},
            {}}))
    return;
  const Surface& s = it->second;
  // The part is cut to the surface. With left = -10 and width = 50 on a surface 100 wide, l is 0
  // and r is 40.
  const double l = std::max(left, 0.0), t = std::max(top, 0.0);
  const double r = std::min(left + width, static_cast<double>(s.width)),
               b = std::min(top + height, static_cast<double>(s.height));
  if (r <= l || b <= t) return;
  report_surface(s, left, top, width, height, x, y);
  // The source is in texture pixels, hence the surface's own scale; the destination below uses the
  // target's.
  SDL_Rect src{static_cast<int>(std::lround(l * s.scale)), static_cast<int>(std::lround(t * s.scale)),
               static_cast<int>(std::lround((r - l) * s.scale)),
               static_cast<int>(std::lround((b - t) * s.scale))};
  prepare_texture(s.texture, kWhite, alpha);
  // Moves the corner by what was cut off, so the rest stays in place: with left = -10 it starts at
  // x + 10.
  SDL_FPoint corner = at(x + (l - left), y + (t - top));
  SDL_FRect dst{corner.x, corner.y, static_cast<float>((r - l) * place_.scale),
                static_cast<float>((b - t) * place_.scale)};
  SDL_RenderCopyF(renderer_, s.texture, &src, &dst);
}

}  // namespace runtime::window
