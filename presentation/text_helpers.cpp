// Thousands separators and the unfolding tutorial box.
#include "presentation/text_helpers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/number_text.h"

namespace presentation {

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

void draw_text_box(runtime::Canvas& canvas, double W, std::string_view title, std::string_view text, double y,
                   double ani_runner) {
  canvas.text(title, W / 2, y,
              {runtime::Font::l, runtime::HAlign::centre, runtime::VAlign::top, runtime::kWhite, 1, -1});
  const double wrap = W - 232;
  const double h = canvas.text_height(text, runtime::Font::m, wrap);
  const double f = std::sin(std::clamp(ani_runner, 0.0, 20.0) * std::numbers::pi / 40);
  canvas.rect(W / 2 - f * (W / 2 - 100), y + 64, W / 2 + f * (W / 2 - 100), y + 128 + h, runtime::kWhite,
              0.75);
  const double g = std::sin(std::clamp(ani_runner, 0.0, 60.0) * std::numbers::pi / 120);
  const auto shown = static_cast<std::size_t>(std::floor(static_cast<double>(text.size()) * g));
  canvas.text(text.substr(0, shown), W / 2, y + 96,
              {runtime::Font::m, runtime::HAlign::centre, runtime::VAlign::top,
               runtime::Colour::hex(0x505050), 1, wrap});
}

}  // namespace presentation
