// Laying out sprite-font text: one frame per glyph, advanced by the frame width plus the font's spacing.
#include "presentation/sprite_font.h"

#include <algorithm>

namespace presentation {

namespace {

// Art that has not been registered still lays out, as a 32-pixel square.
constexpr double kFallbackSize = 32;

// Every glyph takes the full frame width, so a narrow character fills as much room as a wide one.
double glyph_width(const SpriteFont& font, const runtime::SpriteRegistry& sprites) {
  const runtime::SpriteInfo* info = sprites.find(static_cast<int>(font.sprite));
  return (info ? info->width : kFallbackSize) * font.scale;
}

// Uses the same test by which draw_sprite_text skips characters, so the measured width matches
// what is drawn.
std::size_t glyph_count(const SpriteFont& font, std::string_view line) {
  std::size_t n = 0;
  for (char c : line)
    if (font.glyphs.find(c) != std::string_view::npos) ++n;
  return n;
}

}  // namespace

double sprite_text_width(const SpriteFont& font, const runtime::SpriteRegistry& sprites,
                         std::string_view line) {
  const std::size_t n = glyph_count(font, line);
  // n is unsigned, so for an empty line n - 1 would wrap round to a huge number of gaps.
  if (n == 0) return 0;
  // n glyphs have n - 1 gaps. With 32-pixel frames and kNumMl's spacing of -12, "$50" is 3 * 32 -
  // 2 * 12 = 72 pixels wide.
  return static_cast<double>(n) * glyph_width(font, sprites) + static_cast<double>(n - 1) * font.spacing;
}

double sprite_line_height(const SpriteFont& font, const runtime::SpriteRegistry& sprites) {
  const runtime::SpriteInfo* info = sprites.find(static_cast<int>(font.sprite));
  return (info ? info->height : kFallbackSize) * font.scale;
}

void draw_sprite_text(runtime::Canvas& canvas, const SpriteFont& font, const runtime::SpriteRegistry& sprites,
                      std::string_view text, double x, double y, runtime::HAlign align,
                      runtime::Colour colour, double alpha) {
  const double advance = glyph_width(font, sprites) + font.spacing;
  const double line_height = sprite_line_height(font, sprites);
  const runtime::SpriteInfo* info = sprites.find(static_cast<int>(font.sprite));
  // Frames are placed by their top-left corner whatever the sprite's origin.
  const double ox = info ? info->origin_x * font.scale : 0;
  const double oy = info ? info->origin_y * font.scale : 0;
  double top = y;
  while (true) {
    const std::size_t end = text.find('#');
    // Without a '#', end is npos and the line is all that remains. An empty line draws nothing but
    // still moves top down.
    const std::string_view line = text.substr(0, end);
    const double w = sprite_text_width(font, sprites, line);
    double left = align == runtime::HAlign::left ? x : align == runtime::HAlign::right ? x - w : x - w / 2;
    for (char c : line) {
      const std::size_t frame = font.glyphs.find(c);
      // Skipping before left moves on means a character the font lacks leaves no gap.
      if (frame == std::string_view::npos) continue;
      canvas.sprite(static_cast<int>(font.sprite), static_cast<double>(frame), left + ox, top + oy,
                    font.scale, font.scale, 0, colour, alpha);
      left += advance;
    }
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
    // Negative spacing overlaps glyphs sideways only; the clamp to 0 keeps it from pulling the
    // lines over one another.
    top += line_height + std::max(font.spacing, 0.0);
  }
}

}  // namespace presentation
