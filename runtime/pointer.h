// The one pointer of the game: mouse and touch feed the same state, read in world units and window pixels.
#pragma once

namespace runtime {

struct Pointer {
  double x = 0, y = 0;                // world units of the 1920 by 1080 view
  double window_x = 0, window_y = 0;  // pixels of the window
  bool pressed = false;               // went down this frame
  bool held = false;                  // is down this frame
  bool released = false;              // went up this frame
  bool touch = false;                 // the last press or move came from a finger, not a mouse
};

}  // namespace runtime
