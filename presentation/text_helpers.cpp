// Thousands separators, and the unfolding tutorial box with the area it covers.
#include "presentation/text_helpers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "presentation/contrast.h"
#include "presentation/text_plate.h"
#include "runtime/number_text.h"

namespace presentation {

namespace {

constexpr runtime::Colour kBodyGrey = runtime::Colour::hex(0x505050);
constexpr double kSideMargin = 100;  // the open box stops this far from each side of the window
constexpr double kWrapInset = 232;   // the body wraps this much narrower than the window

// The box opens sideways from the centre over 20 frames; its height comes from the whole text, so it does
// not grow while the body types itself out. Empty (zero wide) before it opens.
runtime::Box box_rect(runtime::Canvas& canvas, double W, std::string_view text, double y, double ani_runner) {
  const double h = canvas.text_height(text, runtime::Font::m, W - kWrapInset);
  const double f = std::sin(std::clamp(ani_runner, 0.0, 20.0) * std::numbers::pi / 40);
  return {W / 2 - f * (W / 2 - kSideMargin), y + 64, W / 2 + f * (W / 2 - kSideMargin), y + 128 + h};
}

}  // namespace

std::string string_digit(double n) {
  const std::string s = runtime::plain_number(n);
  const std::size_t len = s.size();
  if (len <= 3) return s;
  const std::size_t r = len % 3;
  std::string out = s.substr(0, r);
  for (std::size_t i = r; i < len; i += 3) {
    if (!out.empty()) out += ',';
    out += s.substr(i, 3);
  }
  return out;
}

runtime::Box text_box_area(runtime::Canvas& canvas, double W, std::string_view title, std::string_view text,
                           double y, double ani_runner) {
  const double half_title = canvas.text_width(title, runtime::Font::l) / 2;
  const runtime::Box box = box_rect(canvas, W, text, y, ani_runner);
  if (box.right <= box.left)
    return {W / 2 - half_title, y, W / 2 + half_title, y + canvas.text_height(title, runtime::Font::l, -1)};
  return {std::min(box.left, W / 2 - half_title), y, std::max(box.right, W / 2 + half_title), box.bottom};
}

void draw_text_box(runtime::Canvas& canvas, double W, std::string_view title, std::string_view text, double y,
                   double ani_runner) {
  // The title stands on the scene above the box.
  draw_plated_text(canvas, title, W / 2, y,
                   {runtime::Font::l, runtime::HAlign::centre, runtime::VAlign::top, runtime::kWhite, 1, -1},
                   text_contrast());
  const double wrap = W - kWrapInset;
  const runtime::Box box = box_rect(canvas, W, text, y, ani_runner);
  // White at 75%, or as much more as the body needs to stand the contrast asked for over any scene.
  const double opacity = std::clamp(plate_alpha(kBodyGrey, runtime::kWhite, text_contrast()), 0.75, 1.0);
  if (box.right > box.left) canvas.rect(box.left, box.top, box.right, box.bottom, runtime::kWhite, opacity);
  // The body types itself out over 60 frames.
  const double g = std::sin(std::clamp(ani_runner, 0.0, 60.0) * std::numbers::pi / 120);
  const auto shown = static_cast<std::size_t>(std::floor(static_cast<double>(text.size()) * g));
  if (shown > 0)
    canvas.text(text.substr(0, shown), W / 2, y + 96,
                {runtime::Font::m, runtime::HAlign::centre, runtime::VAlign::top, kBodyGrey, 1, wrap});
}

}  // namespace presentation
