// Choosing between the window on screen and the off-screen picture; the message box shown without a window.
#include "runtime/window/window_backend.h"

#include <SDL.h>

#if !defined(__EMSCRIPTEN__)
#include "runtime/window/offscreen_platform.h"
#endif
#include "runtime/window/window_platform.h"

namespace runtime {

// Whichever branch runs leaves either a platform in `out` or a reason in `why`. `error` is written
// only when `out` stays empty, so a caller's string is untouched on success.
std::unique_ptr<Platform> make_window_platform(const WindowOptions& options, std::string* error) {
  std::string why;
  std::unique_ptr<Platform> out;
  if (options.offscreen) {
#if defined(__EMSCRIPTEN__)
    why = "no off-screen pictures in the browser";
#else
    auto p = window::OffscreenPlatform::open(options.first_drawn_frame, options.assets.art, why);
    // A failed open leaves `p` null, hence the test before each setting. They are made through `p`
    // because `out` knows it only as a Platform.
    if (p) p->set_kept_layer(options.kept_layer);
    if (p) p->set_script(options.script);
    if (p) p->set_window_pixels(options.window_pixels);
    out = std::move(p);
#endif
  } else {
    out = window::WindowPlatform::open(options.assets, options.place, why);
  }
  if (!out && error) *error = why.empty() ? "unknown error" : why;
  return out;
}

bool save_screenshot(Platform& platform, const std::filesystem::path& file) {
#if defined(__EMSCRIPTEN__)
  (void)platform;
  (void)file;
  return false;
#else
  // The cast gives null for a window on screen, so the answer is then false and nothing is
  // written.
  auto* offscreen = dynamic_cast<window::OffscreenPlatform*>(&platform);
  return offscreen && offscreen->save_png(file);
#endif
}

bool show_error_box(const std::string& title, const std::string& message) {
  // SDL returns 0 on success; the null parent lets the box stand without a window.
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0;
}

}  // namespace runtime
