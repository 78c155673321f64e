// Drawing straight onto the surface SDL's software renderer shows, with its own arithmetic, for the big
// translucent pictures and veils its generic paths blend slowly.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace runtime::window {

// The surface's pixels are laid out as the textures' (32-bit, red, green, blue from the top byte down).
bool blends_directly(const SDL_Surface* screen);

// Straight-alpha pixels (`width` to a row) blended onto the screen at `at`, faded to `fade` of
// kFadeSteps, within the renderer's clip; what the renderer still holds is drawn first.
void blend_onto(SDL_Renderer* renderer, SDL_Surface* screen, const std::uint32_t* pixels, int width,
                SDL_Rect at, int fade);

// The same for a picture of one colour (0xRRGGBB) whose opacity alone varies: `alpha` holds a byte a pixel,
// a quarter of the pixels' size; the blend is the same as for the pixels it stands for.
void blend_alpha_onto(SDL_Renderer* renderer, SDL_Surface* screen, const std::uint8_t* alpha,
                      std::uint32_t colour, int width, SDL_Rect at, int fade);

// Premultiplied pixels (`width` to a row) laid over the screen at `at`, within the renderer's clip.
void blend_premultiplied_onto(SDL_Renderer* renderer, SDL_Surface* screen, const std::uint32_t* pixels,
                              int width, SDL_Rect at);

// The smallest rectangle of w by h pixels holding all that are not fully transparent; empty when none is.
SDL_Rect ink_rect(const std::uint32_t* pixels, int w, int h);

// A rectangle filled at the colour's opacity, as SDL_RenderFillRectF would fill it on this renderer.
void fill_onto(SDL_Renderer* renderer, SDL_Surface* screen, const SDL_FRect& rect, SDL_Color colour);

}  // namespace runtime::window
