// Drawing of the focus ring.
#include "core/focus_ring_view.h"

#include <array>

#include "core/focus_ring.h"
#include "presentation/palette.h"

namespace core {

namespace {

// Strokes a closed four-cornered outline around a focus target, twice: a wide translucent band,
// then a narrower opaque one on top. The ring's own draw runs only while the ring is shown and a
// target is found; it hands that target on, the target's shape chooses the corners, and a helper
// strokes them.
constexpr double kPad = 6;
constexpr double kOuterWidth = 10, kInnerWidth = 5;

struct Corner {
  double x, y;
};

void outline(runtime::Canvas& canvas, const std::array<Corner, 4>& c, double width, runtime::Colour colour,
             double alpha) {
  for (std::size_t i = 0; i < c.size(); ++i) {
    const Corner& a = c[i];
    // The modulo closes the loop: corner 3 joins (3 + 1) % 4 = corner 0.
    const Corner& b = c[(i + 1) % c.size()];
    canvas.line(a.x, a.y, b.x, b.y, width, colour, alpha);
  }
  // Round joins: the corners are filled so that the thick lines meet without notches.
  for (const Corner& p : c) canvas.circle(p.x, p.y, width / 2, colour, alpha);
}

}  // namespace

void draw_focus_ring(runtime::Canvas& canvas, const FocusTarget& t) {
  const runtime::Box& b = t.ring;
  const double cx = t.centre_x(), cy = t.centre_y();
  std::array<Corner, 4> corners;
  if (t.plot) {
    // A diamond with one corner on each side of the box, level with the target's centre and
    // without padding.
    corners = {{{cx, b.top}, {b.right, cy}, {cx, b.bottom}, {b.left, cy}}};
  } else {
    corners = {{{b.left - kPad, b.top - kPad},
                {b.right + kPad, b.top - kPad},
                {b.right + kPad, b.bottom + kPad},
                {b.left - kPad, b.bottom + kPad}}};
  }
  outline(canvas, corners, kOuterWidth, presentation::palette::kInk, 0.6);
  // Drawn second so that the first band shows 2.5 wide on either side: (10 - 5) / 2.
  outline(canvas, corners, kInnerWidth, presentation::palette::kGlow, 1);
}

void FocusRing::draw(Game& game, runtime::Canvas& canvas) {
  if (!shown_) return;
  if (const std::optional<FocusTarget> t = focused(game)) draw_focus_ring(canvas, *t);
}

}  // namespace core
