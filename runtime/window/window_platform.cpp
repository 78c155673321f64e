// The window the desktop and the browser share: SDL events turned into the game's pointer and keys, the
// window's place and fullscreen, and the frames. What differs is in window_platform_desktop.cpp and
// window_platform_web.cpp.
#include "runtime/window/window_platform.h"

#include <utility>
#include <vector>

#include "runtime/window/openal_audio.h"
#include "runtime/window/page_files.h"

namespace runtime::window {

namespace {

constexpr const char* kTitle = "Tarrowmark";
// How long, and how many times, a place asked for before the window's frame was known is asked for again.
constexpr int kAimFrames = 15, kAimTries = 2;
// A frame this long or longer (in ms; 33 is the usual) has left its events waiting.
constexpr Uint32 kLongFrameMs = 200;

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

void WindowPlatform::set_common_hints() {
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
}

bool WindowPlatform::start_sdl(std::string& error) {
  sdl_ = std::make_unique<SdlSession>(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  if (!sdl_->ok()) {
    error = SDL_GetError();
    return false;
  }
  pads_ = std::make_unique<GamePads>();
  return true;
}

bool WindowPlatform::open_window(const std::optional<WindowPlace>& place, std::string& error) {
  // SDL falls back to drivers whose windows nobody sees; only a player who asks for one by name gets it.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
    error = "no display found";
    return false;
  }
  // The frame is not known until the window is shown: the window is fitted again then.
  const Box first = first_window(to_box(usable_bounds(0)), {});
  window_ = SDL_CreateWindow(kTitle, first.x, first.y, first.w, first.h,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  if (!window_) {
    error = SDL_GetError();
    return false;
  }
  SDL_SetWindowMinimumSize(window_, kMinWindowWidth, kMinWindowHeight);
  requested_ = {static_cast<double>(first.w), static_cast<double>(first.h)};
  aim_at(first, true);
  if (place) place_window(*place);
  return true;
}

bool WindowPlatform::software_renderer() const {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer_, &info) == 0 && std::string(info.name) == "software";
}

bool WindowPlatform::make_canvas(const Assets& assets, double resolution, std::string& error) {
  canvas_ = SdlCanvas::make(cpu_picture_ ? cpu_picture_->renderer() : renderer_, assets.art, error);
  if (!canvas_) return false;
  const bool software = cpu_picture_ || software_renderer();
  if (cpu_picture_) {
    canvas_->set_screen_surface([picture = cpu_picture_.get()] { return picture->surface(); });
  } else if (software) {
    canvas_->set_screen_surface([window = window_] { return SDL_GetWindowSurface(window); });
  }
  // On the software renderer the kept layer spares drawing the ground and its standing buildings anew
  // each frame; through OpenGL on the CPU laying the layer costs as much as it spares.
  if (software) canvas_->set_kept_layer(true);
  hidden_ = std::make_unique<HiddenCanvas>(*canvas_);
  // The game makes surfaces before its first frame; they are as sharp as the screen's picture.
  canvas_->begin_picture(picture_extent());
  // Sound starts while the art is still being drawn; without a device the game plays silent.
  audio_ = make_openal_audio(assets.sounds);
  canvas_->begin_art(resolution);
  canvas_->set_more_art([this] {
    if (!arriving_.wait()) return false;
    take_art();
    return true;
  });
  choose_art_resolution();
  return true;
}

WindowPlatform::~WindowPlatform() {
  leave_page();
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

void WindowPlatform::take_art() {
  for (auto& [id, packed] : arriving_.take()) canvas_->add_art(id, std::move(packed));
}

Size WindowPlatform::display_size() {
  const Extent room = room_for_inside(usable_area(), frame());
  return {room.width, room.height};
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
  wait_for_turn();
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
  if (hung_up()) closed_ = true;
  if (closed_) return false;
  pads_->repeat(next_keys_);
  keys_ = next_keys_;
  next_keys_ = {};
  // A window that cannot be seen is not drawn, but the game goes on.
  visible_ = (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
  if (!can_draw()) visible_ = false;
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
