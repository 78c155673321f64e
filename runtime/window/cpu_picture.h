// The picture composed on the CPU in a surface of its own, by SDL's software renderer, and then shown:
// - through OpenGL, when the player names an OpenGL that is itself a CPU rasteriser (llvmpipe, softpipe,
//   swrast): there every full-screen picture drawn costs its shading, several milliseconds a pass, while
//   the software renderer with the kept layer and the direct blends composes the whole frame for a
//   fraction of that; the frame goes to the screen as one streaming texture;
// - onto the window's own surface, on the software renderer, for a display above kComposeLines lines.
// Either way a screen of more than kComposeLines lines gets the picture composed at a whole fraction of its
// size (a 3840 by 2160 screen at 1920 by 1080) and stretched by that whole number, each composed pixel
// a square of the screen's: the cost of composing stays that of the smaller picture, and the last step is
// a plain copy.
#pragma once

#include <SDL.h>

#include <memory>

namespace runtime::window {

class CpuPicture {
 public:
  // The most lines a frame is composed at.
  static constexpr int kComposeLines = 1440;
  // The lines a frame is composed at for a screen of this many.
  static int composed_lines(int screen_lines);

  // A picture for screens of at most `width` by `height` pixels shown through `screen`; null when it
  // cannot be made.
  static std::unique_ptr<CpuPicture> make(SDL_Renderer* screen, int width, int height);
  // The same shown on the surface of `window`, whose software renderer `screen` presents it.
  static std::unique_ptr<CpuPicture> make_on_surface(SDL_Window* window, SDL_Renderer* screen, int width,
                                                     int height);
  ~CpuPicture();
  CpuPicture(const CpuPicture&) = delete;
  CpuPicture& operator=(const CpuPicture&) = delete;

  // The software renderer that draws the picture, and the surface it draws on.
  SDL_Renderer* renderer() const { return renderer_; }
  SDL_Surface* surface() const { return surface_; }
  // The drawable size to compose a frame at for a screen of this size: the screen's divided by the smallest
  // whole number that brings it within kComposeLines lines and the surface.
  SDL_Point compose_size(int screen_width, int screen_height) const;
  // Shows the frame composed at `composed` on the whole screen.
  void show(SDL_Point composed);
  // The screen's renderer lost its textures.
  void device_lost();

 private:
  CpuPicture() = default;
  bool make_surface(int width, int height, Uint32 format);

  SDL_Renderer* screen_ = nullptr;
  SDL_Window* window_ = nullptr;  // shown on its surface, not through a texture
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* shown_ = nullptr;
};

}  // namespace runtime::window
