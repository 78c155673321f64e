// The backend a game runs on: the real window or the headless one. Game code sees only this interface.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/audio.h"
#include "runtime/canvas.h"
#include "runtime/keys.h"
#include "runtime/pointer.h"

namespace runtime {

struct Size {
  double width = 1920, height = 1080;
};

// Where a window stands on the desktop and how large it is, in the desktop's coordinates, as the next launch
// should open it again.
struct WindowPlace {
  int x = 0, y = 0, width = 0, height = 0;
  bool fullscreen = false;
  bool operator==(const WindowPlace&) const = default;
};

class Platform {
 public:
  virtual ~Platform() = default;
  virtual Canvas& canvas() = 0;
  virtual Audio& audio() = 0;
  virtual Size display_size() = 0;
  virtual Size window_size() = 0;
  // The window's size in its own coordinates: CSS pixels in the browser, the desktop's pixels (or points
  // on a scaled desktop) elsewhere. How large texts and buttons must be drawn follows from it.
  virtual Size window_pixels() { return window_size(); }
  // From now on each drawn frame notes where its texts and touch areas lie; layout_json gives the last
  // one's (layout_report.h), empty where nothing is drawn.
  virtual void report_layout() {}
  virtual std::string layout_json(double /*ui_scale*/) { return {}; }
  virtual void resize_window(Size size) = 0;
  // Called once before each frame: gathers input; false when the player closed the game.
  virtual bool begin_frame(long frame_number) = 0;
  virtual Pointer pointer() = 0;
  // The keys that went down since the last frame; none on a backend without a keyboard.
  virtual Keys keys() { return {}; }
  virtual bool fullscreen() { return false; }
  virtual void set_fullscreen(bool) {}
  // Nothing where there is no window to remember.
  virtual std::optional<WindowPlace> window_place() { return std::nullopt; }
  // Moves and sizes the window as the player left it; the game's own resize requests leave it alone after.
  virtual void place_window(const WindowPlace&) {}
  // False where the game cannot end itself (a page in a browser): leaving the game then goes to the title.
  virtual bool can_quit() { return true; }
  // Progress carried to another machine. Hands a file to the browser as a download; false where there is no
  // browser to take it, and the game keeps the file itself.
  virtual bool offer_download(std::string_view /*file_name*/, std::string_view /*text*/) { return false; }
  // Asks the player for a file to open (the page's file picker); false where there is none to ask.
  virtual bool pick_file() { return false; }
  // The file the player last picked or dropped on the window, once.
  virtual std::optional<std::filesystem::path> take_chosen_file() { return std::nullopt; }
  // Called once after each frame: shows the picture and keeps the pace.
  virtual void end_frame() = 0;
};

}  // namespace runtime
