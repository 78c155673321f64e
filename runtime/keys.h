// The keys and controller buttons the game reads, each true in the frame it went down. A controller's
// d-pad and left stick arrive as the arrows, its A as `confirm`, its B as `escape` and its Start as `pause`.
#pragma once

namespace runtime {

struct Keys {
  bool escape = false;  // Esc, Back, a controller's B: backs out of what is open
  bool up = false;
  bool down = false;
  bool confirm = false;  // Enter, Space, a controller's A
  bool left = false;
  bool right = false;
  bool pause = false;          // a controller's Start
  bool next_area = false;      // Tab
  bool previous_area = false;  // Shift+Tab
  bool page_up = false;
  bool page_down = false;
  bool backspace = false;
  bool any = false;  // any key or button at all, these and every other

  bool arrow() const { return up || down || left || right; }
};

}  // namespace runtime
