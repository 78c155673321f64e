// Per-frame pointer state from the queued events.
#include "runtime/window/pointer_tracker.h"

namespace runtime::window {

Pointer PointerTracker::next_frame() {
  state_.pressed = false;
  state_.released = false;
  bool pressed_here = false;
  double press_x = 0, press_y = 0;
  while (!queue_.empty()) {
    const Event e = queue_.front();
    if (e.kind == Kind::down && state_.pressed) break;
    if (e.kind == Kind::up && state_.released) break;
    queue_.pop_front();
    state_.x = e.x;
    state_.y = e.y;
    state_.touch = e.finger;
    if (e.kind == Kind::down && !state_.held) {
      state_.pressed = true;
      state_.held = true;
      pressed_here = true;
      press_x = e.x;
      press_y = e.y;
    } else if (e.kind == Kind::up && state_.held) {
      state_.released = true;
      state_.held = false;
    }
  }
  Pointer out = state_;
  // A tap is judged where it went down, even if the pointer moved on before the frame began; the moves
  // show from the next frame on.
  if (pressed_here) {
    out.x = press_x;
    out.y = press_y;
  }
  // The game's window is the picture, so its pixels and the world units agree.
  out.window_x = out.x;
  out.window_y = out.y;
  return out;
}

}  // namespace runtime::window
