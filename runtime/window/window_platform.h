// The platform of a real window: SDL2 window and renderer, mouse, touch, keys and game controllers,
// fullscreen on F11 and Alt+Enter, a steady 30 frames a second, and nothing drawn while the window cannot be
// seen.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "runtime/assets.h"
#include "runtime/platform.h"
#include "runtime/window/art_queue.h"
#include "runtime/window/cpu_picture.h"
#include "runtime/window/frame_pacer.h"
#include "runtime/window/game_pads.h"
#include "runtime/window/hidden_canvas.h"
#include "runtime/window/pointer_tracker.h"
#include "runtime/window/sdl_canvas.h"
#include "runtime/window/sdl_session.h"
#include "runtime/window/window_placement.h"

namespace runtime::window {

class WindowPlatform final : public Platform {
 public:
  // Nothing, with the reason in `error`, when no window can be opened. The art is drawn while the window
  // opens, the sounds made once the sound device is open. `place`, when given, is where the window opens
  // (as the player left it last time).
  static std::unique_ptr<WindowPlatform> open(const Assets& assets, const std::optional<WindowPlace>& place,
                                              std::string& error);
  static std::unique_ptr<WindowPlatform> open(const Assets& assets, std::string& error) {
    return open(assets, std::nullopt, error);
  }
  ~WindowPlatform() override;

  Canvas& canvas() override;
  Audio& audio() override { return *audio_; }
  // The room that the usable area of the window's display leaves for the window's inside, once its frame is
  // around it.
  Size display_size() override;
  // The game always draws the one picture; the window shows it letterboxed at any size.
  Size window_size() override { return {kPictureWidth, kPictureHeight}; }
  void resize_window(Size size) override;
  Size window_pixels() override {
    const Extent e = window_extent();
    return {e.width, e.height};
  }
  void report_layout() override { canvas_->set_layout_report(&layout_); }
  std::string layout_json(double ui_scale) override {
    const Viewport v = fit_picture(window_extent());
    return layout_.json(v.scale, v.x, v.y, ui_scale);
  }
  bool begin_frame(long frame_number) override;
  Pointer pointer() override { return pointer_; }
  Keys keys() override { return keys_; }
  bool fullscreen() override;
  void set_fullscreen(bool on) override;
  bool can_quit() override;
#if defined(__EMSCRIPTEN__)
  // Reads the art the page has placed since it was last read, and hands it to the canvas.
  void take_page_art();
#endif
  // The place of the window as a window: while fullscreen, the one it returns to.
  std::optional<WindowPlace> window_place() override;
  void place_window(const WindowPlace& place) override;
  std::optional<std::filesystem::path> take_chosen_file() override;
  bool offer_download(std::string_view file_name, std::string_view text) override;
  bool pick_file() override;
  void end_frame() override;

 private:
  WindowPlatform() = default;
  void handle(const SDL_Event& e);
  Extent window_extent() const;
  Extent drawable_extent() const;
  // The drawable a frame is composed for: the screen's, or the CPU picture's share of it.
  Extent picture_extent() const;
  Point to_picture(double window_x, double window_y) const;
  void toggle_fullscreen() {
    set_fullscreen(!fullscreen());
  }
  SDL_Rect display_bounds() const;
  Box usable_area() const;  // of the window's display
  // The window manager's frame around the window, as far as it is known yet.
  Frame frame() const;
  Box client_box() const;
  // Moves and sizes the window, counting the size as the game's own request.
  void set_geometry(const Box& b);
  // A place asked for before the window manager's frame was known (before the window is first shown, and
  // while it leaves fullscreen): the window manager puts the frame, not the inside, where the inside was
  // asked to go, and a window that fitted the display no longer fits with its frame. So the place is worked
  // out again over the next frames, with the frame, and asked for once more where the window is elsewhere.
  struct Aim {
    Box box;
    bool centred = false;  // a size of the game's own, centred; otherwise the player's place, kept on screen
    int frames = 0, tries = 0;
  };
  void aim_at(const Box& box, bool centred);
  Box aimed_place(const Aim& aim) const;
  void follow_aim();
  // The sprites drawn since last asked, into the canvas.
  void take_art();
  // Every event that arrived since the last frame, handled.
  void poll_events();

  // The steps of opening that the desktop and the browser share, in the order they come.
  static void set_common_hints();
  // SDL's video and the game pads started.
  bool start_sdl(std::string& error);
  // The window made, hidden until the first frame, at `place` or centred.
  bool open_window(const std::optional<WindowPlace>& place, std::string& error);
  bool software_renderer() const;
  // The canvas on the renderer made, with the art at `resolution` to come and the sound started.
  bool make_canvas(const Assets& assets, double resolution, std::string& error);

  // What differs between the desktop (window_platform_desktop.cpp) and the browser
  // (window_platform_web.cpp); `open`, `can_quit` and `resize_window` differ whole.
  // The art's resolution for the picture's size now.
  void choose_art_resolution();
  // Before a frame: until its turn comes.
  void wait_for_turn();
  // The terminal closed (SIGHUP): the game ends as when the window is closed.
  bool hung_up() const;
  // False while there is nothing to draw on.
  bool can_draw();
  // Before the window goes: nothing outside it may reach it any more.
  void leave_page();
#if defined(__EMSCRIPTEN__)
  void read_page_art();
  bool context_lost_ = false;  // the page's WebGL context, until it is restored
#endif

  std::unique_ptr<SdlSession> sdl_;
  std::unique_ptr<GamePads> pads_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  // Where the player named OpenGL and it runs on the CPU: the frame is composed here and shown through it.
  std::unique_ptr<CpuPicture> cpu_picture_;
  std::unique_ptr<SdlCanvas> canvas_;
  std::unique_ptr<HiddenCanvas> hidden_;
  std::unique_ptr<Audio> audio_;
  LayoutReport layout_;
  PointerTracker tracker_;
  Pointer pointer_;
  Keys keys_, next_keys_;
  FramePacer pacer_;
  std::optional<FramePacer::Clock::time_point> next_frame_at_;  // when the next frame may start
  std::optional<Uint32> polled_at_;                             // SDL's ticks at the last poll's end
  std::optional<Aim> aim_;
  std::optional<Aim> windowed_;  // the window's place before it went fullscreen
  bool shown_ = false;
  bool fullscreen_when_shown_ = false;
  Extent requested_;  // the window size the game last asked for
  bool player_sized_ = false;
  bool closed_ = false;
  bool visible_ = true;
  bool drew_ = false;
  bool have_finger_ = false;
  std::optional<std::filesystem::path> dropped_;  // the last file dropped on the window
  SDL_FingerID finger_ = 0;
  ArtSource art_source_;
  ArtQueue arriving_;
  std::future<void> drawing_;  // last, so that it is waited for before what it uses goes
};

}  // namespace runtime::window
