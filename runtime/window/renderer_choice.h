// Which SDL renderer the window draws with: SDL's own choice, except that OpenGL done on the CPU gives way
// to SDL's software renderer, which draws the same picture for a fraction of the CPU.
#pragma once

#include <SDL.h>
#include <sys/types.h>

#include <string_view>

namespace runtime::window {

// True for the OpenGL renderer strings of Mesa's CPU rasterisers (llvmpipe, softpipe, swrast).
bool is_cpu_opengl(std::string_view gl_renderer);

// Asks OpenGL what it draws with, in a child process (unless the machine has no graphics device at all):
// loading an OpenGL driver costs tens of megabytes that the process would keep even after giving the driver
// up. Started before SDL's video, it runs while the window opens and the art is drawn.
class OpenGlProbe {
 public:
  // Nothing is asked when the player named a renderer in SDL_RENDER_DRIVER.
  OpenGlProbe();
  ~OpenGlProbe();
  OpenGlProbe(const OpenGlProbe&) = delete;
  OpenGlProbe& operator=(const OpenGlProbe&) = delete;

  // Waits for the answer, the first time it is asked: true when OpenGL here is a CPU rasteriser.
  bool cpu_rasteriser();

 private:
  bool known_cpu_ = false;  // no graphics device: nothing to ask
  pid_t child_ = -1;
  int answer_ = -1;  // the read end of the child's pipe
};

// Whether an OpenGL (or OpenGL ES) renderer made in this process draws on a CPU rasteriser: asked of the
// driver it has loaded already.
bool draws_on_cpu_opengl(SDL_Renderer* renderer);

// The renderer for the window, or null with SDL's error set: the software renderer when `software`, else
// SDL's first accelerated one, falling back to software.
SDL_Renderer* create_renderer(SDL_Window* window, bool software);

}  // namespace runtime::window
