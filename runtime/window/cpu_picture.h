// The picture composed on the CPU for an OpenGL that is itself a CPU rasteriser (llvmpipe, softpipe,
// swrast), when the player names such a renderer: there every full-screen picture drawn costs its shading,
// several milliseconds a pass, while SDL's software renderer with the kept layer and the direct blends
// composes the whole frame for a fraction of that. The frame is drawn into a surface in memory and shown
// through the player's renderer as one streaming texture.
#pragma once

#include <SDL.h>

#include <memory>

namespace runtime::window {

class CpuPicture {
 public:
  // A picture of at most `width` by `height` pixels shown through `screen`; null when it cannot be made.
  static std::unique_ptr<CpuPicture> make(SDL_Renderer* screen, int width, int height);
  ~CpuPicture();
  CpuPicture(const CpuPicture&) = delete;
  CpuPicture& operator=(const CpuPicture&) = delete;

  // The software renderer that draws the picture, and the surface it draws on.
  SDL_Renderer* renderer() const { return renderer_; }
  SDL_Surface* surface() const { return surface_; }
  // The drawable size to compose a frame at for a screen of this size: the screen's own, within the
  // surface's bounds (a larger screen gets the picture at the surface's size, stretched when shown).
  SDL_Point compose_size(int screen_width, int screen_height) const;
  // Shows the frame composed at `composed` on the whole screen.
  void show(SDL_Point composed);
  // The screen's renderer lost its textures.
  void device_lost();

 private:
  CpuPicture() = default;

  SDL_Renderer* screen_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* shown_ = nullptr;
};

}  // namespace runtime::window
