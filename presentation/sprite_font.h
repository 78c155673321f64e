// Fonts whose glyphs are the frames of one sprite: the permit circles and the big digits.
#pragma once

#include <string_view>

#include "presentation/sprite_ids.h"
#include "runtime/canvas.h"
#include "runtime/sprite_registry.h"

namespace presentation {

struct SpriteFont {
  Sprite sprite;
  std::string_view glyphs;  // glyphs[i] is frame i of the sprite
  double spacing;           // pixels between glyphs; negative overlaps them
  double scale;
};

// The permit circle is "1" and a spare mark "2"; only glyph_m is drawn with.
constexpr SpriteFont kGlyphS{Sprite::glyphs, "12", 2, 0.5};
constexpr SpriteFont kGlyphM{Sprite::glyphs, "12", 4, 1};
constexpr SpriteFont kNumMl{Sprite::digits, "$0123456789", -12, 1};

// Width of one line (no '#') and height of one line, from the sprite's frame size.
double sprite_text_width(const SpriteFont& font, const runtime::SpriteRegistry& sprites,
                         std::string_view line);
double sprite_line_height(const SpriteFont& font, const runtime::SpriteRegistry& sprites);

// Draws `text` with its first line's top at y; '#' starts a new line. Each line is placed against x by
// `align`. Characters the font lacks are skipped.
void draw_sprite_text(runtime::Canvas& canvas, const SpriteFont& font, const runtime::SpriteRegistry& sprites,
                      std::string_view text, double x, double y, runtime::HAlign align,
                      runtime::Colour colour = runtime::kWhite, double alpha = 1);

}  // namespace presentation
