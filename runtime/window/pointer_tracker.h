// Folds the mouse and touch events that arrive between frames into the one pointer the game reads.
#pragma once

#include <deque>

#include "runtime/pointer.h"

namespace runtime::window {

class PointerTracker {
 public:
  // Positions are points of the 1920 by 1080 picture; `finger` tells a touch from the mouse.
  void move(double x, double y, bool finger = false) { queue_.push_back({Kind::move, x, y, finger}); }
  void down(double x, double y, bool finger = false) { queue_.push_back({Kind::down, x, y, finger}); }
  void up(double x, double y, bool finger = false) { queue_.push_back({Kind::up, x, y, finger}); }

  // The pointer for the next frame. A press and a release that both arrived since the last frame both
  // count; a second press or release waits for the frame after, so no tap is lost to a fast double click.
  Pointer next_frame();

 private:
  enum class Kind { move, down, up };
  struct Event {
    Kind kind;
    double x, y;
    bool finger;
  };
  std::deque<Event> queue_;
  Pointer state_;
};

}  // namespace runtime::window
