// Running the game's frames in its window: a plain loop on the desktop; in the browser the page's frame
// callback, which must return to the browser after every frame.
#pragma once

#include <functional>

namespace runtime {

// Runs `step` (false: the window was closed) up to `frames` times (any number when negative). `save_all`
// saves everything: once the loop ends on the desktop; in the browser, which never ends the loop, whenever
// the page is hidden or left (another tab, a locked phone, a closed tab). In the browser this returns at
// once and the loop goes on after it, so everything the two functions use must outlive the call.
void run_frames(long frames, std::function<bool()> step, std::function<void()> save_all);

}  // namespace runtime
