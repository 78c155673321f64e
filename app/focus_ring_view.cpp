// Drawing of the focus ring.
#include "app/focus_ring_view.h"

#include <algorithm>
#include <array>

#include "app/focus_ring.h"
#include "presentation/palette.h"

namespace app {

namespace {

constexpr double kPad = 6;
constexpr double kOuterWidth = 10, kInnerWidth = 5;

struct Corner {
  double x, y;
};

void outline(runtime::Canvas& canvas, const std::array<Corner, 4>& c, double width, runtime::Colour colour,
             double alpha) {
  for (std::size_t i = 0; i < c.size(); ++i) {
    const Corner& a = c[i];
    const Corner& b = c[(i + 1) % c.size()];
    canvas.line(a.x, a.y, b.x, b.y, width, colour, alpha);
  }
  // Round joins: the corners are filled so that the thick lines meet without notches.
  for (const Corner& p : c) canvas.circle(p.x, p.y, width / 2, colour, alpha);
}

}  // namespace

void draw_focus_ring(runtime::Canvas& canvas, const FocusTarget& t, double window_width,
                     double window_height) {
  const runtime::Box& b = t.ring;
  const double cx = t.centre_x(), cy = t.centre_y();
  std::array<Corner, 4> corners;
  if (t.plot) {
    corners = {{{cx, b.top}, {b.right, cy}, {cx, b.bottom}, {b.left, cy}}};
  } else {
    // A button at the window's edge keeps its ring whole inside the window.
    const double edge = kOuterWidth / 2;
    const double l = std::max(b.left - kPad, edge), top = std::max(b.top - kPad, edge);
    const double r = std::min(b.right + kPad, window_width - edge);
    const double bottom = std::min(b.bottom + kPad, window_height - edge);
    corners = {{{l, top}, {r, top}, {r, bottom}, {l, bottom}}};
  }
  outline(canvas, corners, kOuterWidth, presentation::palette::kInk, 0.6);
  outline(canvas, corners, kInnerWidth, presentation::palette::kGlow, 1);
}

void FocusRing::draw(core::Game& game, runtime::Canvas& canvas) const {
  if (!shown_) return;
  // The ring is in picture units; the screen's own units are the picture's over the scale of its elements.
  const double u = game.ui.scale;
  if (const std::optional<FocusTarget> t = focused(game))
    draw_focus_ring(canvas, *t, game.g.WW * u, game.g.HH * u);
}

}  // namespace app
