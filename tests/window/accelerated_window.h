// An accelerated SDL renderer on a hidden window of the off-screen video driver (OpenGL where the machine
// has it), for the window tests that compare pictures, and the pixels it drew. SDL's video is started by
// the test.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string_view>
#include <vector>

namespace runtime::window::testing {

struct AcceleratedWindow {
  static constexpr Uint32 kFlags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;

  // No renderer when there is no accelerated one here (the test then skips).
  AcceleratedWindow(int w, int h) : width(w), height(h) {
    window = SDL_CreateWindow("test", 0, 0, w, h, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    if (window) renderer = SDL_CreateRenderer(window, -1, kFlags);
    if (renderer && std::string_view(name()) == "software") {
      SDL_DestroyRenderer(renderer);
      renderer = nullptr;
    }
  }
  ~AcceleratedWindow() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
  }
  AcceleratedWindow(const AcceleratedWindow&) = delete;
  AcceleratedWindow& operator=(const AcceleratedWindow&) = delete;

  const char* name() const {
    SDL_RendererInfo info{};
    return renderer && SDL_GetRendererInfo(renderer, &info) == 0 ? info.name : "none";
  }
  // The window's picture as ARGB, row by row.
  std::vector<std::uint32_t> read_back() const {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4);
    return pixels;
  }

  int width, height;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
};

}  // namespace runtime::window::testing
