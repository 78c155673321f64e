// Placeholder until the SDL2 backend lands: no window can be opened yet.
#include "runtime/window/window_backend.h"

namespace runtime {

std::unique_ptr<Platform> make_window_platform(const WindowOptions&) { return nullptr; }

bool save_screenshot(Platform&, const std::filesystem::path&) { return false; }

}  // namespace runtime
