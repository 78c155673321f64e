// The window on the desktop: opening it on X11 or Wayland with the renderer that costs least, the art drawn
// on threads meanwhile, the window sized by the game, a closed terminal, and frames paced by sleeping.
#include <signal.h>
#include <stdlib.h>

#include <algorithm>
#include <csignal>
#include <future>
#include <thread>
#include <utility>

#include "runtime/window/window_platform.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "runtime/window/display_loss.h"
#include "runtime/window/renderer_choice.h"

namespace runtime::window {

namespace {

// The name of the desktop entry, which docks match to the window by its class (X11) or app id (Wayland).
constexpr const char* kAppId = "org.tarrowmark.Tarrowmark";
// The art is drawn twice as fine once the picture on screen is well above its own 1080 lines.
constexpr int kFineArtAbove = 1200;

// A closed terminal or a logout (SIGHUP) ends the game as closing the window does, with its final save;
// SDL turns SIGTERM and SIGINT into a quit event itself.
volatile std::sig_atomic_t hang_up_seen = 0;

extern "C" void on_hang_up(int) {
  hang_up_seen = 1;
}

void catch_hang_up() {
  struct sigaction old {};
  if (::sigaction(SIGHUP, nullptr, &old) != 0 || old.sa_handler == SIG_IGN) return;  // nohup stays nohup
  struct sigaction sa {};
  sa.sa_handler = on_hang_up;
  sigemptyset(&sa.sa_mask);
  ::sigaction(SIGHUP, &sa, nullptr);
}

double art_resolution(int drawable_height) {
  return drawable_height > kFineArtAbove ? 2 : 1;
}

}  // namespace

std::unique_ptr<WindowPlatform> WindowPlatform::open(const Assets& assets,
                                                     const std::optional<WindowPlace>& place,
                                                     std::string& error) {
  set_common_hints();
  // SDL 2.26 takes the window's class and app id from these variables only (SDL 3 from the SDL_APP_ID
  // hint); a player's own value stands.
  setenv("SDL_VIDEO_X11_WMCLASS", kAppId, 0);
  setenv("SDL_VIDEO_WAYLAND_WMCLASS", kAppId, 0);
  SDL_SetHint("SDL_APP_ID", kAppId);
  // Only the drivers of the displays at hand are tried: probing the others prints their complaints. A
  // player who wants another driver (the console's KMSDRM, say) names it in SDL_VIDEODRIVER.
  if (!SDL_getenv("SDL_VIDEODRIVER")) {
    const bool x11 = SDL_getenv("DISPLAY") != nullptr, wayland = SDL_getenv("WAYLAND_DISPLAY") != nullptr;
    if (!x11 && !wayland) {
      error = "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
      return nullptr;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, x11 && wayland ? "x11,wayland" : x11 ? "x11" : "wayland");
  }
  std::unique_ptr<WindowPlatform> p(new WindowPlatform());
  // On X11 the software renderer presents straight to the window rather than through an OpenGL texture.
  const char* named = SDL_getenv("SDL_VIDEODRIVER");
  if ((!named || std::string(named).rfind("x11", 0) == 0) && SDL_getenv("DISPLAY"))
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // Asked before SDL's video starts here, so that the child starts afresh.
  OpenGlProbe opengl;
  if (!p->start_sdl(error)) return nullptr;
  catch_hang_up();
  if (!p->open_window(place, error)) return nullptr;
  // The art takes longest to start, and needs only the window's size in pixels: it is drawn meanwhile.
  int pw = 0, ph = 0;
  SDL_GetWindowSizeInPixels(p->window_, &pw, &ph);
  // A frame composed on the CPU for a screen of more lines than it is composed at gets the art of the
  // composed picture, not of the screen. Whether it is composed so is known before the renderer is made,
  // but for a renderer the player named: then the art waits for the renderer.
  const std::string named_renderer = SDL_getenv("SDL_RENDER_DRIVER") ? SDL_getenv("SDL_RENDER_DRIVER") : "";
  const bool large = ph > CpuPicture::kComposeLines;
  const bool art_first = !large || named_renderer.empty() || named_renderer == "software";
  const bool composed_smaller = large && (named_renderer == "software" || opengl.cpu_rasteriser());
  double resolution = art_resolution(composed_smaller ? CpuPicture::composed_lines(ph) : ph);
#if defined(__GLIBC__)
  // Each drawn frame is a block of its own; with the threshold fixed glibc maps every one of them apart and
  // unmaps it when freed. Left to adjust itself, it raises the threshold after the first such free, and
  // the art's pixels, freed once packed, stay in the drawing threads' arenas for the rest of the game.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
  // Each sprite is packed as soon as it is drawn, while the window opens and the game starts; its frames
  // become textures when they are first drawn, and a frame asked for before it is drawn is waited for.
  p->art_source_ = assets.art;
  // The renderer draws flat pictures: a depth buffer the size of the window would only cost memory.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  const auto start_drawing = [raw = p.get()](double at) {
    raw->drawing_ = std::async(std::launch::async, [at, art = &raw->art_source_, drawn = &raw->arriving_] {
      struct Finish {
        ArtQueue* queue;
        ~Finish() { queue->finish(); }
      } finish{drawn};
      if (*art) (*art)(at, [drawn](int id, PackedSprite packed) { drawn->push(id, std::move(packed)); });
    });
  };
  if (art_first) start_drawing(resolution);
  p->renderer_ = create_renderer(p->window_, opengl.cpu_rasteriser());
  if (!p->renderer_) {
    error = SDL_GetError();
    return nullptr;
  }
  const bool software = p->software_renderer();
  SDL_Rect largest{0, 0, pw, ph};
  for (int d = 0; d < SDL_GetNumVideoDisplays(); ++d) {
    SDL_Rect b{0, 0, 0, 0};
    if (SDL_GetDisplayBounds(d, &b) == 0)
      largest.w = std::max(largest.w, b.w), largest.h = std::max(largest.h, b.h);
  }
  if (!software && draws_on_cpu_opengl(p->renderer_)) {
    p->cpu_picture_ = CpuPicture::make(p->renderer_, largest.w, largest.h);
  } else if (software && largest.h > CpuPicture::kComposeLines) {
    // A screen this large would cost the software renderer its every pixel, the kept layer as many again.
    p->cpu_picture_ = CpuPicture::make_on_surface(p->window_, p->renderer_, largest.w, largest.h);
  }
  if (!art_first) {
    resolution = art_resolution(static_cast<int>(p->picture_extent().height));
    start_drawing(resolution);
  }
  if (!p->make_canvas(assets, resolution, error)) return nullptr;
  // Last, once SDL and the GL driver have made their connection and their probes.
  catch_display_loss();
  return p;
}

bool WindowPlatform::can_quit() {
  return true;
}

void WindowPlatform::resize_window(Size size) {
  // A window the player sized, maximised or made fullscreen stays as it is: a new game room (after the
  // title, or a reset) must not undo it.
  Uint32 flags = SDL_GetWindowFlags(window_);
  if (player_sized_ || (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED))) return;
  if (size.width <= 0 || size.height <= 0) return;
  const Box b = centred_window({size.width, size.height}, usable_area(), frame());
  const Box now = client_box();
  if (now.w == b.w && now.h == b.h) return;
  set_geometry(b);
  aim_at(b, true);
}

void WindowPlatform::choose_art_resolution() {
  canvas_->use_art_resolution(art_resolution(static_cast<int>(picture_extent().height)));
}

void WindowPlatform::wait_for_turn() {
  // The wait for a frame's turn comes before it rather than after the last, so that a frame is on screen
  // as soon as it is drawn, the first one too.
  if (next_frame_at_) std::this_thread::sleep_until(*next_frame_at_);
}

bool WindowPlatform::hung_up() const {
  return hang_up_seen != 0;
}

bool WindowPlatform::can_draw() {
  return true;
}

void WindowPlatform::leave_page() {}

}  // namespace runtime::window
