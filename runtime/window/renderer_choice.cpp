// Asking OpenGL, from a child process, which rasteriser it runs on, and making the renderer accordingly.
#include "runtime/window/renderer_choice.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <csignal>
#include <filesystem>
#include <string>

namespace runtime::window {

namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER
using GetString = const unsigned char* (*)(unsigned);
// An OpenGL driver that has not answered by then is taken to be a real one.
constexpr int kProbeTimeoutMs = 3000;

// The child's work: a hidden window with an OpenGL context, whose renderer string goes down the pipe.
[[noreturn]] void probe_in_child(int out) {
  std::string answer;
  if (SDL_Init(SDL_INIT_VIDEO) == 0) {
    SDL_Window* w = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_GLContext context = w ? SDL_GL_CreateContext(w) : nullptr;
    auto get_string = context ? reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString")) : nullptr;
    const unsigned char* gl = get_string ? get_string(kGlRenderer) : nullptr;
    if (gl) answer = reinterpret_cast<const char*>(gl);
  }
  if (!answer.empty() && write(out, answer.data(), answer.size()) < 0) _exit(1);
  // Nothing of the parent's (its buffers, its exit handlers) may run here.
  _exit(0);
}

// Kernel graphics devices: the DRM nodes of Mesa's drivers and the devices of NVIDIA's own.
bool has_graphics_device() {
  std::error_code ec;
  return std::filesystem::exists("/dev/dri", ec) || std::filesystem::exists("/dev/nvidiactl", ec);
}

}  // namespace

bool is_cpu_opengl(std::string_view gl_renderer) {
  std::string lower(gl_renderer);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  constexpr std::array<std::string_view, 3> kCpuRasterisers = {"llvmpipe", "softpipe", "swrast"};
  return std::any_of(kCpuRasterisers.begin(), kCpuRasterisers.end(),
                     [&](std::string_view name) { return lower.find(name) != std::string::npos; });
}

OpenGlProbe::OpenGlProbe() {
  const char* named = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (named && *named) return;
  // With no graphics device at all, OpenGL can only be the CPU's: no need to ask.
  if (!has_graphics_device()) {
    known_cpu_ = true;
    return;
  }
  int fds[2];
  if (pipe(fds) != 0) return;
  child_ = fork();
  if (child_ == 0) {
    close(fds[0]);
    probe_in_child(fds[1]);
  }
  close(fds[1]);
  if (child_ < 0) {
    close(fds[0]);
    return;
  }
  answer_ = fds[0];
}

OpenGlProbe::~OpenGlProbe() {
  if (answer_ >= 0) close(answer_);
  if (child_ > 0) {
    kill(child_, SIGKILL);
    waitpid(child_, nullptr, 0);
  }
}

bool OpenGlProbe::cpu_rasteriser() {
  if (known_cpu_) return true;
  if (answer_ < 0) return false;
  std::string gl;
  pollfd wait{answer_, POLLIN, 0};
  char buffer[256];
  while (poll(&wait, 1, kProbeTimeoutMs) > 0) {
    const ssize_t n = read(answer_, buffer, sizeof buffer);
    if (n <= 0) break;
    gl.append(buffer, static_cast<std::size_t>(n));
  }
  close(answer_);
  answer_ = -1;
  known_cpu_ = is_cpu_opengl(gl);  // the same answer when asked again
  return known_cpu_;
}

bool draws_on_cpu_opengl(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
  const std::string_view name = info.name;
  if (name.rfind("opengl", 0) != 0 || !SDL_GL_GetCurrentContext()) return false;
  auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* gl = get_string ? get_string(kGlRenderer) : nullptr;
  return gl && is_cpu_opengl(reinterpret_cast<const char*>(gl));
}

SDL_Renderer* create_renderer(SDL_Window* window, bool software) {
  // No vsync: the frame pacer alone decides when a frame runs.
  if (software) {
    // Blending on the CPU costs several cores through OpenGL; SDL's own blitters draw the same for one.
    if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE))
      return r;
  }
  SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  return r ? r : SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace runtime::window
