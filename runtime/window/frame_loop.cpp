// The desktop's loop paces itself in the window's end_frame; the browser's frame callback comes at the
// display's rate, and runs a game frame only when one is due, so the game keeps 30 a second on any display.
#include "runtime/window/frame_loop.h"

#include <memory>
#include <utility>

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#include <emscripten/html5.h>

#include "runtime/window/frame_pacer.h"
#endif

namespace runtime {

#if defined(__EMSCRIPTEN__)

namespace {

struct Loop {
  long frames_left;
  std::function<bool()> step;
  std::function<void()> save_all;
  window::FramePacer pacer;
  window::FramePacer::Clock::time_point due{};
};

Loop* running = nullptr;

void on_display_frame() {
  const auto now = window::FramePacer::Clock::now();
  if (now < running->due) return;
  const double start = emscripten_get_now();
  if (running->frames_left == 0 || !running->step()) {
    emscripten_cancel_main_loop();
    running->save_all();
    return;
  }
  // For the page and its tests: frames run so far and the time of the recent ones, in milliseconds.
  EM_ASM(
      {
        Module.gameFrames = (Module.gameFrames || 0) + 1;
        const times = Module.frameTimes || (Module.frameTimes = []);
        times.push($0);
        if (times.length > 300) times.shift();
      },
      emscripten_get_now() - start);
  if (running->frames_left > 0) --running->frames_left;
  running->due = running->pacer.next_deadline(now);
}

// A page hidden or being left may not live to see a copy of the saves that waits for the one in progress:
// everything is saved, and the page starts copying it into its lasting storage at once.
void save_and_store() {
  running->save_all();
  EM_ASM({
    if (Module.storeSavesNow) Module.storeSavesNow();
  });
}

EM_BOOL on_visibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
  if (e->hidden) save_and_store();
  return EM_FALSE;
}

const char* on_leaving(int, const void*, void*) {
  save_and_store();
  return nullptr;
}

}  // namespace

// Phones close a page or put it away with pagehide, often without beforeunload or a visibility change.
extern "C" EMSCRIPTEN_KEEPALIVE void tarrowmark_page_hidden() {
  if (running) save_and_store();
}

void run_frames(long frames, std::function<bool()> step, std::function<void()> save_all) {
  // The loop lives as long as the page.
  running = new Loop{frames, std::move(step), std::move(save_all), {}, {}};
  emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, on_visibility);
  emscripten_set_beforeunload_callback(nullptr, on_leaving);
  EM_ASM({
    addEventListener(
        'pagehide', function() { Module._tarrowmark_page_hidden(); });
  });
  emscripten_set_main_loop(on_display_frame, 0, 0);
}

#else

void run_frames(long frames, std::function<bool()> step, std::function<void()> save_all) {
  for (long f = 0; frames < 0 || f < frames; ++f)
    if (!step()) break;
  save_all();
}

#endif

}  // namespace runtime
