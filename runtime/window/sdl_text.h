// Text in the window: DejaVu Sans at one size and weight per game font, laid out in picture units and
// rendered at the drawable's pixel scale, with a bounded cache of line textures that lets lines go once
// they have not been drawn for a few seconds.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "runtime/canvas.h"
#include "runtime/window/idle_clock.h"

namespace runtime::window {

struct Placement {
  double x0 = 0, y0 = 0, scale = 1;  // drawable pixel = x0 + picture unit * scale
};

class SdlText {
 public:
  // Throws std::runtime_error naming the font file when one is missing.
  explicit SdlText(SDL_Renderer* renderer);
  ~SdlText();
  SdlText(const SdlText&) = delete;
  SdlText& operator=(const SdlText&) = delete;

  double width(std::string_view s, Font f);
  // The font's size in picture units.
  static double size(Font f);
  double height(std::string_view s, Font f, double wrap_width);

  // The drawable's pixels per picture unit from now on: fonts made for another scale go.
  void set_pixel_scale(double pixel_scale);
  // Draws `grow` times the font's size (measures and wrapping grow alike), its glyphs rendered for the
  // placement's scale.
  void draw(std::string_view s, double x, double y, const TextStyle& style, const Placement& at,
            bool additive, double grow = 1);

  // After the renderer lost its textures.
  void forget_textures();
  // Renders with this renderer from now on (after forget_textures, the old one's textures being gone).
  void use_renderer(SDL_Renderer* renderer) { renderer_ = renderer; }

  // Lines not drawn for kIdleMs (idle_clock.h) go: prices and eased figures change every frame, and a line
  // shown once would otherwise stay until the cache is full.
  void set_clock(IdleClock clock) { clock_ = std::move(clock); }
  // How many lines and pixels the cache holds, for measuring.
  std::size_t cached_lines() const { return cache_.size(); }
  std::size_t cached_pixels() const { return cached_pixels_; }

 private:
  static constexpr int kFonts = 9;
  struct Age {
    std::string key;
    std::uint64_t drawn_at = 0;  // in the clock's milliseconds
  };
  struct Line {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    std::list<Age>::iterator age;
  };

  // The fonts rendered for one scale: the drawable's pixels per picture unit, in eighths.
  struct RenderSet {
    std::array<TTF_Font*, kFonts> fonts{};
    std::array<double, kFonts> ratio{};  // render size over layout size
  };

  TTF_Font* layout_font(Font f) { return layout_[static_cast<std::size_t>(f)]; }
  double line_width(std::string_view line, Font f);
  double line_skip(Font f);
  RenderSet& render_set(int eighths);
  void close_render_sets();
  const Line* rendered(std::string_view line, Font f, int eighths);
  void evict_to_fit(std::uint64_t now);

  SDL_Renderer* renderer_;
  std::array<TTF_Font*, kFonts> layout_{};  // at the game's sizes: every measure comes from these
  std::map<int, RenderSet> render_;         // these make the pixels, opened as they are first drawn
  double pixel_scale_ = 0;
  std::unordered_map<std::string, Line> cache_;
  std::list<Age> ages_;  // most recently drawn first
  std::size_t cached_pixels_ = 0;
  std::unordered_map<std::string, double> widths_;  // by the same keys, measured with the layout fonts
  IdleClock clock_ = sdl_clock();
};

}  // namespace runtime::window
