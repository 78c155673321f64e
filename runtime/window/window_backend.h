// The real-window backend behind runtime::Platform: SDL2 window and renderer, SDL2_ttf text, OpenAL sound.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/assets.h"
#include "runtime/headless_platform.h"
#include "runtime/platform.h"

namespace runtime {

struct WindowOptions {
  Assets assets;           // the art and the sounds
  bool offscreen = false;  // draw into memory only (screenshots without a display)
  // Off screen only: the pointer script, as the headless backend takes it, and the first frame whose
  // picture is drawn (the earlier ones only run the game).
  std::vector<PointerEvent> script;
  long first_drawn_frame = 1;
  // Off screen only: the size of window the screen's elements are laid out for (the picture stays 1920
  // by 1080).
  Size window_pixels{1920, 1080};
  // Off screen only: whether what did not change is drawn from a kept layer, as the window does.
  bool kept_layer = true;
  // On screen only: where the window opens; by default fitted to the display.
  std::optional<WindowPlace> place;
};

// Nothing when no window can be opened; then `error`, if given, says why.
std::unique_ptr<Platform> make_window_platform(const WindowOptions& options, std::string* error = nullptr);

// Writes the last finished frame of an off-screen platform as PNG; false on failure or for a window on
// screen, whose frames are gone once shown.
bool save_screenshot(Platform& platform, const std::filesystem::path& file);

// What the game does when the display goes away under a window (the X server ends, another client kills
// the connection or destroys the window): `save` saves what it can and gives the exit status, with which
// the process then ends at once.
void on_display_lost(std::function<int()> save);

// A message box with one button, shown before any game window opens; waits until the player closes it.
// False when no box could be shown (no display).
bool show_error_box(const std::string& title, const std::string& message);

}  // namespace runtime
