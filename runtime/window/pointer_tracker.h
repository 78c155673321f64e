// Folds the mouse and touch events that arrive between frames into the one pointer the game reads.
#pragma once

#include <deque>

#include "runtime/pointer.h"

namespace runtime::window {

class PointerTracker {
 public:
  // Positions are points of the 1920 by 1080 picture.
  void move(double x, double y) { queue_.push_back({Kind::move, x, y}); }
  void down(double x, double y) { queue_.push_back({Kind::down, x, y}); }
  void up(double x, double y) { queue_.push_back({Kind::up, x, y}); }

  // The pointer for the next frame. A press and a release that both arrived since the last frame both
  // count; a second press or release waits for the frame after, so no tap is lost to a fast double click.
  Pointer next_frame();

 private:
  enum class Kind { move, down, up };
  struct Event {
    Kind kind;
    double x, y;
  };
  std::deque<Event> queue_;
  Pointer state_;
};

}  // namespace runtime::window
