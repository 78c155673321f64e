// Big sprites on the software renderer, drawn from copies made for the size, tint and opacity they are
// drawn at.
//
// SDL's software blitter has a fast path only for a 1:1 blend of per-pixel alpha with no colour or alpha
// modulation; a scaled, tinted or faded copy of a full-screen sprite takes its generic path, some 17 ms.
// So a sprite drawn at the same size and tint twice in a row gets a copy at that size with the tint baked
// in, and one drawn faded gets a second copy with its opacity (in 64 steps) baked in as well. The opacity
// copy is worked out here from the first one's pixels, which costs a fraction of one slow blit.
//
// Drawn straight onto the screen's own surface, the copies are kept as pixels rather than textures and
// blended here, with the blitter's own arithmetic but some five times faster; the art's own texture then
// goes, as it is not drawn from. A copy not drawn for a few seconds goes too (the title's pictures once
// the game is entered, a ground's picture at a size it is no longer drawn at).
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "runtime/canvas.h"
#include "runtime/window/idle_clock.h"
#include "runtime/window/sprite_textures.h"

namespace runtime::window {

class PreparedCopies {
 public:
  // restore_target puts the caller's target, viewport and clip back after a copy was drawn off screen.
  PreparedCopies(SDL_Renderer* renderer, std::function<void()> restore_target)
      : renderer_(renderer), restore_target_(std::move(restore_target)) {}
  ~PreparedCopies() { drop(); }
  PreparedCopies(const PreparedCopies&) = delete;
  PreparedCopies& operator=(const PreparedCopies&) = delete;

  // Draws source (straight alpha) into dst, in whole pixels, from a prepared copy, when one is worth it.
  // False when the caller should draw it the ordinary way. `screen` is the surface the renderer draws on
  // when its target is the screen, or null.
  // The source is a frame of the art; a copy kept as pixels lets its texture go.
  bool draw(SpriteTextures& art, SpriteTextures::Frame& source, const SDL_FRect& dst, Colour tint,
            double alpha, bool additive, SDL_Surface* screen);
  // Every copy goes: the art or the renderer's textures changed.
  void drop();
  // Makes the copies with this renderer from now on (after drop).
  void use_renderer(SDL_Renderer* renderer) { renderer_ = renderer; }
  void set_clock(IdleClock clock) { clock_ = std::move(clock); }
  // How many copies there are and how many bytes of pixels they keep, for measuring.
  std::size_t copies() const { return copies_.size(); }
  std::size_t kept_bytes() const;

  static constexpr int kOpacitySteps = 64;

 private:
  struct Copy {
    int w = 0, h = 0;  // the last size and tint asked for
    std::uint32_t tint = 0;
    SDL_Texture* full = nullptr;  // at the size and tint below, fully opaque
    int ready_w = 0, ready_h = 0;
    std::uint32_t ready_tint = 0;
    SDL_Texture* faded = nullptr;  // the full copy at `faded_step` of kOpacitySteps
    int faded_step = 0;
    // Blended here instead: the full copy's pixels, read back once, faded as they are blended; or, for a
    // copy of one colour (the corner shade's black), only their opacities and that colour.
    std::vector<std::uint32_t> pixels;
    std::vector<std::uint8_t> alpha;
    std::uint32_t colour = 0;
    bool kept() const { return !pixels.empty() || !alpha.empty(); }
    std::uint64_t drawn_at = 0;  // in the clock's milliseconds
  };
  static void let_go(Copy& c);
  void drop_idle(std::uint64_t now);
  bool make_full(Copy& c, SDL_Texture* source, int w, int h, Colour tint);
  bool make_faded(Copy& c, int step);
  // The full copy's texture becomes pixels.
  bool keep_pixels(Copy& c);
  // Pixels all of one colour become their opacities.
  static void keep_one_colour(Copy& c);

  SDL_Renderer* renderer_;
  std::function<void()> restore_target_;
  std::map<std::pair<int, int>, Copy> copies_;  // by sprite and distinct frame
  std::vector<std::uint32_t> pixels_;           // scratch for working out a faded copy
  IdleClock clock_ = sdl_clock();
  std::uint64_t swept_at_ = 0;
};

}  // namespace runtime::window
