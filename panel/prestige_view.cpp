// The prestige view's content, laid out in the surface's own pixels.
#include "panel/prestige_view.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/shared_state.h"
#include "grounds/ground.h"
#include "grounds/prestige.h"
#include "presentation/text_helpers.h"
#include "runtime/number_text.h"

namespace panel {

namespace {

// Draws the prestige content into a surface and works out where its button lands on the screen.
// Both sides use the same button constants and the same squeeze factor, so the drawn button and
// the pressed area agree as long as they are given the same window size. prestige_progress feeds
// the bar, the percentage and the button's colour here, and the map panel's test before a prestige
// is taken.
constexpr runtime::Colour kBarGrey = runtime::Colour::hex(0x808080);
constexpr runtime::Colour kTextGrey = runtime::Colour::hex(0x505050);
constexpr runtime::Colour kIdleButton = runtime::Colour::hex(0xC0C0C0);

// The button in surface pixels; ww is the window width less 100.
constexpr double kButtonTop = 700, kButtonBottom = 800, kButtonHalfWidth = 100;

// How much the rows' heights close up: 1 where the window is tall enough.
double squeeze(double hh) {
  constexpr double kBelow = 40;  // from the button to the window's bottom, at least
  // At a height of 1080 the quotient is 790 / 700, clamped to 1. At 720 it is 430 / 700, which
  // puts the button at 430 to 530 on the surface and 580 to 680 on the screen, 40 above the
  // bottom. Below 640 the factor stays at 0.5.
  return std::clamp((hh - kPrestigeSurfaceY - kBelow - (kButtonBottom - kButtonTop)) / kButtonTop, 0.5, 1.0);
}

runtime::TextStyle style(runtime::Font f, runtime::HAlign h, runtime::VAlign v, runtime::Colour c) {
  return {f, h, v, c, 1, -1};
}

}  // namespace

double prestige_progress(const grounds::Ground& ground) {
  // Written as a negation so that a NaN price is caught along with zero and negative ones; all of
  // them count as complete, and the division is skipped.
  if (!(ground.prestige_require > 0)) return 1;
  return std::clamp(ground.cash / ground.prestige_require, 0.0, 1.0);
}

void draw_prestige_content(runtime::Canvas& canvas, const grounds::Ground& ground, double window_width,
                           double window_height) {
  using runtime::Font;
  using runtime::HAlign;
  using runtime::VAlign;
  const double ww = window_width - 100;
  const double f = prestige_progress(ground);
  const double percent = f * 100;
  const double c = squeeze(window_height);

  canvas.rect(32, 64 * c, ww - 32, 128 * c, kBarGrey, 1);
  // For a window 1920 wide the track is 1756 long, so a progress of 0.25 ends the fill at 32 + 439
  // = 471.
  canvas.rect(32, 64 * c, 32 + f * (ww - 64), 128 * c, core::kCashGreen, 0.5);

  const std::string current = runtime::plain_number(ground.prestige);
  const std::string next = runtime::plain_number(ground.prestige + 1);
  canvas.text(current, 36, 96 * c, style(Font::x, HAlign::left, VAlign::middle, runtime::kWhite));
  canvas.text(" Current prestige", 36 + canvas.text_width(current, Font::x), 96 * c,
              style(Font::m_t, HAlign::left, VAlign::middle, runtime::kWhite));
  canvas.text(next, ww - 36, 96 * c, style(Font::x, HAlign::right, VAlign::middle, runtime::kWhite));
  canvas.text(" Next prestige", ww - 36 - canvas.text_width(next, Font::x), 96 * c,
              style(Font::m_t, HAlign::right, VAlign::middle, runtime::kWhite));
  canvas.text(runtime::plain_number(percent) + "% complete", ww / 2, 96 * c,
              style(Font::m_t, HAlign::centre, VAlign::middle, runtime::kWhite));

  canvas.text("Prestige effect", ww / 2, 200 * c,
              style(Font::ml_t, HAlign::centre, VAlign::middle, kTextGrey));
  canvas.line(32, 248 * c, ww - 32, 248 * c, 2, kTextGrey, 1);
  // Six rows of 64 end at 654, above the button at 700; a seventh would reach 718. Both scale by
  // c, so this holds at any squeeze.
  double y = 270 * c;
  for (const std::string& line :
       grounds::prestige_data(ground.prestige + 1, static_cast<int>(ground.index))) {
    canvas.text(line, ww / 2, y, style(Font::m, HAlign::centre, VAlign::top, kTextGrey));
    y += 64 * c;
  }

  const bool complete = percent == 100;
  // Only the top is scaled; the button keeps its height of 100, which squeeze allows for.
  const double top = kButtonTop * c, bottom = top + kButtonBottom - kButtonTop;
  canvas.rect(ww / 2 - kButtonHalfWidth, top, ww / 2 + kButtonHalfWidth, bottom,
              complete ? core::kCashGreen : kIdleButton, complete ? 1 : 0.85);
  canvas.text("$" + runtime::plain_number(std::round(ground.prestige_require)), ww / 2, (top + bottom) / 2,
              style(Font::m, HAlign::centre, VAlign::middle, runtime::kWhite));
}

// In a 1920 by 1080 window the centre is 50 + 910 = 960 and the top 150 + 700 = 850, giving a box
// from 860 to 1060 across and 850 to 950 down.
runtime::Box prestige_take_button(double window_width, double window_height) {
  // Where the surface puts the button on screen.
  const double centre = kPrestigeSurfaceX + (window_width - 100) / 2;
  const double top = kPrestigeSurfaceY + kButtonTop * squeeze(window_height);
  return {centre - kButtonHalfWidth, top, centre + kButtonHalfWidth, top + kButtonBottom - kButtonTop};
}

bool on_prestige_take_button(double x, double y, double window_width, double window_height) {
  const runtime::Box b = prestige_take_button(window_width, window_height);
  return presentation::in_range(x, b.left, b.right) && presentation::in_range(y, b.top, b.bottom);
}

}  // namespace panel
