// Opening the window, turning SDL events into the game's pointer and keys, and pacing the frames.
#include "runtime/window/window_platform.h"

#include <signal.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <future>
#include <mutex>
#include <thread>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

#include "runtime/window/display_loss.h"
#include "runtime/window/openal_audio.h"
#include "runtime/window/page_files.h"
#include "runtime/window/renderer_choice.h"

namespace runtime::window {

namespace {

constexpr const char* kTitle = "Tarrowmark";
// How long, and how many times, a place asked for before the window's frame was known is asked for again.
constexpr int kAimFrames = 15, kAimTries = 2;
#if !defined(__EMSCRIPTEN__)
#if !defined(__EMSCRIPTEN__)
// The name of the desktop entry, which docks match to the window by its class (X11) or app id (Wayland).
constexpr const char* kAppId = "org.tarrowmark.Tarrowmark";
#endif
// The art is drawn twice as fine once the picture on screen is well above its own 1080 lines.
constexpr int kFineArtAbove = 1200;
#endif
// A frame this long or longer (in ms; 33 is the usual) has left its events waiting.
constexpr Uint32 kLongFrameMs = 200;

// A closed terminal or a logout (SIGHUP) ends the game as closing the window does, with its final save;
// SDL turns SIGTERM and SIGINT into a quit event itself.
volatile std::sig_atomic_t hung_up = 0;

extern "C" void on_hang_up(int) {
  hung_up = 1;
}

#if !defined(__EMSCRIPTEN__)
void catch_hang_up() {
  struct sigaction old {};
  if (::sigaction(SIGHUP, nullptr, &old) != 0 || old.sa_handler == SIG_IGN) return;  // nohup stays nohup
  struct sigaction sa {};
  sa.sa_handler = on_hang_up;
  sigemptyset(&sa.sa_mask);
  ::sigaction(SIGHUP, &sa, nullptr);
}
#endif

#if defined(__EMSCRIPTEN__)
// The one window of the page, which the page tells when more art has arrived.
WindowPlatform* page_window = nullptr;

// The browser loads the art drawn at resolution 1 only.
double art_resolution(int) {
  return 1;
}
#else
double art_resolution(int drawable_height) {
  return drawable_height > kFineArtAbove ? 2 : 1;
}
#endif

bool is_modifier(SDL_Keycode key) {
  switch (key) {
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
    case SDLK_LCTRL:
    case SDLK_RCTRL:
    case SDLK_LALT:
    case SDLK_RALT:
    case SDLK_LGUI:
    case SDLK_RGUI:
    case SDLK_MODE:
      return true;
    default:
      return false;
  }
}

// The key a press sets (Tab sets one of two, by Shift).
struct KeyField {
  SDL_Keycode key;
  bool Keys::*field;
};
constexpr KeyField kKeyFields[] = {
    {SDLK_UP, &Keys::up},          {SDLK_DOWN, &Keys::down},          {SDLK_LEFT, &Keys::left},
    {SDLK_RIGHT, &Keys::right},    {SDLK_ESCAPE, &Keys::escape},      {SDLK_AC_BACK, &Keys::escape},
    {SDLK_RETURN, &Keys::confirm}, {SDLK_KP_ENTER, &Keys::confirm},   {SDLK_SPACE, &Keys::confirm},
    {SDLK_PAGEUP, &Keys::page_up}, {SDLK_PAGEDOWN, &Keys::page_down}, {SDLK_BACKSPACE, &Keys::backspace},
};

// Whether a press would set a key the frame has set already: a second press of one key before the game
// read the first (two quick presses, or presses waiting through a long frame), which waits for the next
// frame so that it counts too.
bool presses_again(const SDL_Event& e, const Keys& k) {
  if (e.type != SDL_KEYDOWN || e.key.repeat) return false;
  const SDL_Keycode key = e.key.keysym.sym;
  if (key == SDLK_TAB) return k.next_area || k.previous_area;
  for (const KeyField& f : kKeyFields)
    if (f.key == key) return k.*f.field;
  return false;
}

Box to_box(const SDL_Rect& r) {
  return {r.x, r.y, r.w, r.h};
}

SDL_Rect usable_bounds(int display) {
  SDL_Rect r{0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(display, &r) == 0 && r.w > 0 && r.h > 0) return r;
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(display, &mode) == 0) return {0, 0, mode.w, mode.h};
  return {0, 0, static_cast<int>(kPictureWidth), static_cast<int>(kPictureHeight)};
}

}  // namespace

std::unique_ptr<WindowPlatform> WindowPlatform::open(const Assets& assets,
                                                     const std::optional<WindowPlace>& place,
                                                     std::string& error) {
  // One pointer: a touch must not also arrive as a mouse click, nor a click as a touch.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // Batched draw calls even when the player names a renderer in SDL_RENDER_DRIVER (naming one turns SDL's
  // batching off).
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  // SDL's OpenGL renderer compiles a dozen shader programs as it starts, for texture formats the game never
  // uses; its fixed pipeline draws the same picture (premultiplied blends, tints, geometry) and starts some
  // 20 ms sooner, with some 9 MB less of the driver's memory on a CPU rasteriser.
  SDL_SetHint(SDL_HINT_RENDER_OPENGL_SHADERS, "0");

#if !defined(__EMSCRIPTEN__)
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
#else
  // The browser's canvas draws through WebGL.
  std::unique_ptr<WindowPlatform> p(new WindowPlatform());
#endif
  p->sdl_ = std::make_unique<SdlSession>(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  if (!p->sdl_->ok()) {
    error = SDL_GetError();
    return nullptr;
  }
  p->pads_ = std::make_unique<GamePads>();
#if !defined(__EMSCRIPTEN__)
  catch_hang_up();
#endif
  // SDL falls back to drivers whose windows nobody sees; only a player who asks for one by name gets it.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
    error = "no display found";
    return nullptr;
  }
  // The frame is not known until the window is shown: the window is fitted again then.
  const Box first = first_window(to_box(usable_bounds(0)), {});
  p->window_ = SDL_CreateWindow(kTitle, first.x, first.y, first.w, first.h,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  if (!p->window_) {
    error = SDL_GetError();
    return nullptr;
  }
  SDL_SetWindowMinimumSize(p->window_, kMinWindowWidth, kMinWindowHeight);
  p->requested_ = {static_cast<double>(first.w), static_cast<double>(first.h)};
  p->aim_at(first, true);
  if (place) p->place_window(*place);
  // The art takes longest to start, and needs only the window's size in pixels: it is drawn meanwhile.
  int pw = 0, ph = 0;
  SDL_GetWindowSizeInPixels(p->window_, &pw, &ph);
#if defined(__EMSCRIPTEN__)
  const double resolution = art_resolution(ph);
#else
  // A frame composed on the CPU for a screen of more lines than it is composed at gets the art of the
  // composed picture, not of the screen. Whether it is composed so is known before the renderer is made,
  // but for a renderer the player named: then the art waits for the renderer.
  const std::string named_renderer = SDL_getenv("SDL_RENDER_DRIVER") ? SDL_getenv("SDL_RENDER_DRIVER") : "";
  const bool large = ph > CpuPicture::kComposeLines;
  const bool art_first = !large || named_renderer.empty() || named_renderer == "software";
  const bool composed_smaller = large && (named_renderer == "software" || opengl.cpu_rasteriser());
  double resolution = art_resolution(composed_smaller ? CpuPicture::composed_lines(ph) : ph);
#endif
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
#if defined(__EMSCRIPTEN__)
  // The page has no threads: the art it has placed, packed already, is read here. What it is still
  // downloading comes later, through take_page_art.
  p->read_page_art();
  p->arriving_.finish();
  p->renderer_ = create_renderer(p->window_, false);
  // A phone takes the page's WebGL context away when the player switches apps, a GPU reset takes it too.
  // Cancelling the loss is what lets the browser restore it; the frames then see the restore.
  EM_ASM({
    Module.webglContext = 'kept';
    Module.canvas.addEventListener(
        'webglcontextlost', function(e) {
          e.preventDefault();
          Module.webglContext = 'lost';
        });
    Module.canvas.addEventListener(
        'webglcontextrestored', function() { Module.webglContext = 'restored'; });
  });
#else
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
#endif
  if (!p->renderer_) {
    error = SDL_GetError();
    return nullptr;
  }
  SDL_RendererInfo info{};
  bool software = SDL_GetRendererInfo(p->renderer_, &info) == 0 && std::string(info.name) == "software";
#if !defined(__EMSCRIPTEN__)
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
#endif
  p->canvas_ =
      SdlCanvas::make(p->cpu_picture_ ? p->cpu_picture_->renderer() : p->renderer_, assets.art, error);
  if (!p->canvas_) return nullptr;
  if (p->cpu_picture_) {
    software = true;
    p->canvas_->set_screen_surface([picture = p->cpu_picture_.get()] { return picture->surface(); });
  } else if (software) {
    p->canvas_->set_screen_surface([window = p->window_] { return SDL_GetWindowSurface(window); });
  }
  // On the software renderer the kept layer spares drawing the ground and its standing buildings anew
  // each frame; through OpenGL on the CPU laying the layer costs as much as it spares.
  if (software) p->canvas_->set_kept_layer(true);
  p->hidden_ = std::make_unique<HiddenCanvas>(*p->canvas_);
  // The game makes surfaces before its first frame; they are as sharp as the screen's picture.
  p->canvas_->begin_picture(p->picture_extent());
  // Sound starts while the art is still being drawn; without a device the game plays silent.
  p->audio_ = make_openal_audio(assets.sounds);
  p->canvas_->begin_art(resolution);
  p->canvas_->set_more_art([raw = p.get()] {
    if (!raw->arriving_.wait()) return false;
    raw->take_art();
    return true;
  });
  p->choose_art_resolution();
#if defined(__EMSCRIPTEN__)
  p->take_art();
  p->canvas_->set_art_to_come(EM_ASM_INT({
                                Module.artRead = true;
                                return Module.artToCome ? 1 : 0;
                              }) != 0);
  page_window = p.get();
#endif
  // Last, once SDL and the GL driver have made their connection and their probes.
  catch_display_loss();
  return p;
}

#if defined(__EMSCRIPTEN__)
void WindowPlatform::read_page_art() {
  // The browser's art is drawn at resolution 1 only.
  if (art_source_)
    art_source_(1, [this](int id, PackedSprite packed) { arriving_.push(id, std::move(packed)); });
}

void WindowPlatform::take_page_art() {
  read_page_art();
  take_art();
  canvas_->set_art_to_come(false);
}

// The page has placed the rest of the art, which it downloads while the title plays.
extern "C" EMSCRIPTEN_KEEPALIVE void tarrowmark_art_arrived() {
  if (page_window) page_window->take_page_art();
}
#endif

WindowPlatform::~WindowPlatform() {
#if defined(__EMSCRIPTEN__)
  if (page_window == this) page_window = nullptr;
#endif
  audio_.reset();
  hidden_.reset();
  canvas_.reset();
  cpu_picture_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

Canvas& WindowPlatform::canvas() {
  if (visible_) return *canvas_;
  return *hidden_;
}

Extent WindowPlatform::window_extent() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {static_cast<double>(w), static_cast<double>(h)};
}

Extent WindowPlatform::drawable_extent() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {static_cast<double>(w), static_cast<double>(h)};
}

Extent WindowPlatform::picture_extent() const {
  const Extent screen = drawable_extent();
  if (!cpu_picture_) return screen;
  const SDL_Point p =
      cpu_picture_->compose_size(static_cast<int>(screen.width), static_cast<int>(screen.height));
  return {static_cast<double>(p.x), static_cast<double>(p.y)};
}

Point WindowPlatform::to_picture(double window_x, double window_y) const {
  return window_to_picture(window_extent(), drawable_extent(), {window_x, window_y});
}

#if defined(__EMSCRIPTEN__)
bool WindowPlatform::follow_webgl_context() {
  // 0 kept, 1 lost, 2 restored.
  const int state = EM_ASM_INT({
    return Module.webglContext == 'lost' ? 1 : Module.webglContext == 'restored' ? 2 : 0;
  });
  if (state == 1) context_lost_ = true;
  if (state != 2) return !context_lost_;
  // The restored context has none of the renderer's shaders, buffers and textures, whose names SDL keeps:
  // the renderer is made anew on it.
  canvas_->release_renderer();
  // Deleting a GL context takes every page event handler off its canvas with it, SDL's mouse and touch
  // among them, which the window still needs.
  EM_ASM({
    const remove = JSEvents.removeAllHandlersOnTarget;
    JSEvents.removeAllHandlersOnTarget = function(){};
    Module.removeHandlers = remove;
  });
  if (renderer_) SDL_DestroyRenderer(renderer_);
  EM_ASM({ JSEvents.removeAllHandlersOnTarget = Module.removeHandlers; });
  renderer_ = create_renderer(window_, false);
  if (!renderer_) return false;  // tried again next frame
  canvas_->use_renderer(renderer_);
  context_lost_ = false;
  EM_ASM({
    Module.webglContext = 'kept';
    Module.renderersRemade = (Module.renderersRemade || 0) + 1;
  });
  return true;
}
#endif

void WindowPlatform::take_art() {
  for (auto& [id, packed] : arriving_.take()) canvas_->add_art(id, std::move(packed));
}

void WindowPlatform::choose_art_resolution() {
  canvas_->use_art_resolution(art_resolution(static_cast<int>(picture_extent().height)));
}

Size WindowPlatform::display_size() {
  const Extent room = room_for_inside(usable_area(), frame());
  return {room.width, room.height};
}

bool WindowPlatform::can_quit() {
#if defined(__EMSCRIPTEN__)
  return false;  // a page cannot close its tab, and a page whose loop ended only stands still
#else
  return true;
#endif
}

void WindowPlatform::resize_window(Size size) {
#if defined(__EMSCRIPTEN__)
  // The page sizes the canvas to the browser's window.
  (void)size;
  return;
#endif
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

SDL_Rect WindowPlatform::display_bounds() const {
  int display = SDL_GetWindowDisplayIndex(window_);
  SDL_Rect r{0, 0, 0, 0};
  if (SDL_GetDisplayBounds(display < 0 ? 0 : display, &r) != 0 || r.w <= 0 || r.h <= 0)
    r = usable_bounds(display < 0 ? 0 : display);
  return r;
}

Box WindowPlatform::usable_area() const {
  const int display = SDL_GetWindowDisplayIndex(window_);
  return to_box(usable_bounds(display < 0 ? 0 : display));
}

Frame WindowPlatform::frame() const {
  Frame f;
  if (SDL_GetWindowBordersSize(window_, &f.top, &f.left, &f.bottom, &f.right) != 0) return {};
  return f;
}

Box WindowPlatform::client_box() const {
  Box b;
  SDL_GetWindowPosition(window_, &b.x, &b.y);
  SDL_GetWindowSize(window_, &b.w, &b.h);
  return b;
}

void WindowPlatform::set_geometry(const Box& b) {
  requested_ = {static_cast<double>(b.w), static_cast<double>(b.h)};
  SDL_SetWindowSize(window_, b.w, b.h);
  SDL_SetWindowPosition(window_, b.x, b.y);
}

void WindowPlatform::aim_at(const Box& box, bool centred) {
  aim_ = Aim{box, centred, kAimFrames, kAimTries};
}

Box WindowPlatform::aimed_place(const Aim& aim) const {
  if (aim.centred)
    return centred_window({static_cast<double>(aim.box.w), static_cast<double>(aim.box.h)}, usable_area(),
                          frame());
  std::vector<Box> usable;
  for (int d = 0; d < SDL_GetNumVideoDisplays(); ++d) usable.push_back(to_box(usable_bounds(d)));
  return onto_display(aim.box, usable, frame());
}

void WindowPlatform::follow_aim() {
  if (!aim_ || !shown_) return;
  const Uint32 flags = SDL_GetWindowFlags(window_);
  if (flags & SDL_WINDOW_FULLSCREEN) return;  // until it leaves fullscreen
  if (flags & SDL_WINDOW_MAXIMIZED) {
    aim_.reset();
    return;
  }
  // Checked over all the frames, even once the window stands right: the window manager's word on where it
  // put the window may come after its word on the frame.
  const Box target = aimed_place(*aim_);
  if (client_box() != target && aim_->tries > 0) {
    --aim_->tries;
    set_geometry(target);
  }
  if (--aim_->frames <= 0) aim_.reset();
}

bool WindowPlatform::fullscreen() {
  return shown_ ? (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0 : fullscreen_when_shown_;
}

void WindowPlatform::set_fullscreen(bool on) {
  if (!shown_) {
    fullscreen_when_shown_ = on;
    return;
  }
  if (on == fullscreen()) return;
  if (on) {
    // A place not reached yet is the one to come back to.
    windowed_ = aim_ ? *aim_ : Aim{client_box(), false};
    // SDL takes the window for display-sized the moment it asks for fullscreen, whether or not a window
    // manager follows; a window that is display-sized already keeps SDL and the screen in agreement, so the
    // picture is never drawn for a size the window does not have.
    set_geometry(to_box(display_bounds()));
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
  } else {
    SDL_SetWindowFullscreen(window_, 0);
    // The window manager takes its frame off in fullscreen and puts it back later: the place is asked for
    // now and again once the frame is back.
    if (windowed_) {
      set_geometry(windowed_->box);
      aim_at(windowed_->box, windowed_->centred);
    }
  }
  choose_art_resolution();
}

std::optional<WindowPlace> WindowPlatform::window_place() {
  const bool full = fullscreen();
  // Where the window is going, while it has not got there yet.
  const std::optional<Aim>& going = full ? windowed_ : aim_;
  const Box b = going ? aimed_place(*going) : client_box();
  return WindowPlace{b.x, b.y, b.w, b.h, full};
}

void WindowPlatform::place_window(const WindowPlace& place) {
  // A place on a display that is gone, or larger than the display, is brought back onto one.
  aim_at({place.x, place.y, place.width, place.height}, false);
  set_geometry(aimed_place(*aim_));
  // From now on the window is the player's: a new game room does not fit it again.
  player_sized_ = true;
  set_fullscreen(place.fullscreen);
}

void WindowPlatform::handle(const SDL_Event& e) {
  if (pads_->handle(e, next_keys_)) return;
  switch (e.type) {
    case SDL_QUIT:
      closed_ = true;
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) closed_ = true;
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) choose_art_resolution();
      // Sizes other than the one asked for come from the player (or the window manager), whose choice the
      // window keeps.
      if (e.window.event == SDL_WINDOWEVENT_RESIZED &&
          (e.window.data1 != static_cast<int>(requested_.width) ||
           e.window.data2 != static_cast<int>(requested_.height))) {
        player_sized_ = true;
        aim_.reset();
      }
      // A press whose release went to another window would otherwise stay held.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && pointer_.held) {
        tracker_.up(pointer_.x, pointer_.y, pointer_.touch);
        have_finger_ = false;
      }
      break;
    case SDL_KEYDOWN: {
      const SDL_Keycode key = e.key.keysym.sym;
      const bool enter = key == SDLK_RETURN || key == SDLK_KP_ENTER;
      const bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
      // Held arrows step on through the menu and the focus; every other key counts once per press.
      if (key == SDLK_UP) next_keys_.up = true;
      if (key == SDLK_DOWN) next_keys_.down = true;
      if (key == SDLK_LEFT) next_keys_.left = true;
      if (key == SDLK_RIGHT) next_keys_.right = true;
      if (e.key.repeat) break;
      if (key == SDLK_F11 || (enter && alt)) {
        toggle_fullscreen();
        break;
      }
      // A modifier alone is half of a shortcut (Alt+Tab leaving the window), not a key of the game.
      if (!is_modifier(key)) next_keys_.any = true;
      if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) next_keys_.escape = true;
      if (enter || key == SDLK_SPACE) next_keys_.confirm = true;
      if (key == SDLK_TAB)
        ((e.key.keysym.mod & KMOD_SHIFT) ? next_keys_.previous_area : next_keys_.next_area) = true;
      if (key == SDLK_PAGEUP) next_keys_.page_up = true;
      if (key == SDLK_PAGEDOWN) next_keys_.page_down = true;
      if (key == SDLK_BACKSPACE) next_keys_.backspace = true;
      break;
    }
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      {
        Point p = to_picture(e.motion.x, e.motion.y);
        tracker_.move(p.x, p.y);
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      {
        Point p = to_picture(e.button.x, e.button.y);
        if (e.type == SDL_MOUSEBUTTONDOWN) {
          tracker_.down(p.x, p.y);
        } else {
          tracker_.up(p.x, p.y);
        }
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // The first finger down is the pointer until it lifts; other fingers are ignored.
      if (e.type == SDL_FINGERDOWN && !have_finger_) {
        have_finger_ = true;
        finger_ = e.tfinger.fingerId;
      } else if (!have_finger_ || e.tfinger.fingerId != finger_) {
        break;
      }
      Extent win = window_extent();
      Point p = to_picture(e.tfinger.x * win.width, e.tfinger.y * win.height);
      if (e.type == SDL_FINGERDOWN) {
        tracker_.down(p.x, p.y, true);
      } else if (e.type == SDL_FINGERMOTION) {
        tracker_.move(p.x, p.y, true);
      } else {
        tracker_.up(p.x, p.y, true);
        have_finger_ = false;
      }
      break;
    }
    case SDL_DROPFILE:
      if (e.drop.file) {
        dropped_ = std::filesystem::path(e.drop.file);
        SDL_free(e.drop.file);
      }
      break;
    case SDL_RENDER_TARGETS_RESET:
      if (!cpu_picture_) canvas_->targets_lost();
      break;
    case SDL_RENDER_DEVICE_RESET:
      if (cpu_picture_)
        cpu_picture_->device_lost();
      else
        canvas_->device_lost();
      break;
    default:
      break;
  }
}

void WindowPlatform::poll_events() {
  // SDL drops a click that it reads within 10 ms of reading the window's focus, as the click that gave the
  // window its focus. Events wait unread through a long frame (the first ones wait for the art, the longer
  // on a large screen, which a relaunch in fullscreen asks for): the focus that came as the window opened
  // and the player's first click, however far apart, were then read together and the click lost. After
  // such a wait the click counts.
  const Uint32 now = SDL_GetTicks();
  const bool waited = !polled_at_ || now - *polled_at_ > kLongFrameMs;
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, waited ? "1" : "0");
  SDL_Event e;
  SDL_PumpEvents();
  while (SDL_PeepEvents(&e, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 &&
         !presses_again(e, next_keys_)) {
    SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
    handle(e);
  }
  polled_at_ = SDL_GetTicks();
}

bool WindowPlatform::begin_frame(long) {
#if !defined(__EMSCRIPTEN__)
  // The wait for a frame's turn comes before it rather than after the last, so that a frame is on screen
  // as soon as it is drawn, the first one too. (In the browser the frame callback paces the frames.)
  if (next_frame_at_) std::this_thread::sleep_until(*next_frame_at_);
#endif
  if (!shown_) {
    // Shown only at the first frame, once the game has placed it, so the first thing on screen is that frame
    // where the player left the window.
    SDL_ShowWindow(window_);
    shown_ = true;
    if (fullscreen_when_shown_) set_fullscreen(true);
  }
  take_art();
  poll_events();
  follow_aim();
  if (hung_up) closed_ = true;
  if (closed_) return false;
  pads_->repeat(next_keys_);
  keys_ = next_keys_;
  next_keys_ = {};
  // A window that cannot be seen is not drawn, but the game goes on.
  visible_ = (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
#if defined(__EMSCRIPTEN__)
  if (!follow_webgl_context()) visible_ = false;
#endif
  drew_ = visible_;
  if (drew_) canvas_->begin_picture(picture_extent());
  pointer_ = tracker_.next_frame();
  return true;
}

std::optional<std::filesystem::path> WindowPlatform::take_chosen_file() {
  if (auto picked = page_files::take_picked()) return picked;
  return std::exchange(dropped_, std::nullopt);
}

bool WindowPlatform::offer_download(std::string_view file_name, std::string_view text) {
  return page_files::download(file_name, text);
}

bool WindowPlatform::pick_file() {
  return page_files::open_picker();
}

void WindowPlatform::end_frame() {
  if (drew_) {
    canvas_->end_picture();
    if (cpu_picture_) {
      const Extent composed = picture_extent();
      cpu_picture_->show({static_cast<int>(composed.width), static_cast<int>(composed.height)});
    }
    SDL_RenderPresent(renderer_);
  }
  next_frame_at_ = pacer_.next_deadline(FramePacer::Clock::now());
}

}  // namespace runtime::window
