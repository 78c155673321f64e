// The real-window backend behind runtime::Platform: SDL2 window and renderer, SDL2_ttf text, OpenAL sound.
#pragma once

#include <filesystem>
#include <memory>

#include "runtime/platform.h"

namespace runtime {

struct WindowOptions {
  bool offscreen = false;  // draw into memory only (screenshots without a display)
};

// Nothing when no window can be opened.
std::unique_ptr<Platform> make_window_platform(const WindowOptions& options);

// Writes the last finished frame of a window platform as PNG; false on failure.
bool save_screenshot(Platform& platform, const std::filesystem::path& file);

}  // namespace runtime
