// Xlib's error handlers, found in the libX11 that SDL loaded, so that the game needs no X11 headers of its
// own.
#include "runtime/window/display_loss.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>

#if !defined(__EMSCRIPTEN__)
#include <dlfcn.h>
#endif

#include "runtime/window/window_backend.h"

namespace runtime {

namespace {

std::function<int()>& saver() {
  static std::function<int()> save;
  return save;
}

#if !defined(__EMSCRIPTEN__)
// No X call may follow: the connection is gone or in error. The process ends here, not back in Xlib.
[[noreturn]] void save_and_end(const char* what) {
  static bool ending = false;
  if (ending) std::_Exit(1);  // a second loss while saving
  ending = true;
  std::fprintf(stderr, "tarrowmark: %s: saving what can be saved and ending\n", what);
  const int status = saver() ? saver()() : 1;
  std::fflush(nullptr);
  std::_Exit(status);
}

// Xlib's handler types, with its Display and XErrorEvent left opaque.
using IoErrorHandler = int (*)(void* display);
using ErrorHandler = int (*)(void* display, void* event);

extern "C" int on_io_error(void*) {
  save_and_end("the display connection was lost");
}

// SDL and the GL driver put their own handlers in place around the calls whose errors they expect; any
// other error, such as a window destroyed by another client, would end the game by Xlib's default.
extern "C" int on_error(void*, void*) {
  save_and_end("the display refused a request on the game's window (it may be gone)");
}

#endif

}  // namespace

void on_display_lost(std::function<int()> save) {
  saver() = std::move(save);
}

namespace window {

void catch_display_loss() {
#if !defined(__EMSCRIPTEN__)
  // Only if SDL loaded it: a game on Wayland or another driver has no X11 connection.
  void* x11 = ::dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
  if (!x11) return;
  auto set_io = reinterpret_cast<IoErrorHandler (*)(IoErrorHandler)>(::dlsym(x11, "XSetIOErrorHandler"));
  auto set_error = reinterpret_cast<ErrorHandler (*)(ErrorHandler)>(::dlsym(x11, "XSetErrorHandler"));
  if (set_io) set_io(on_io_error);
  if (set_error) set_error(on_error);
  // The library stays: SDL holds it.
  ::dlclose(x11);
#endif
}

}  // namespace window

}  // namespace runtime
