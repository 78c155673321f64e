// Tells a tap on the world map from a drag. A press made while the map is shown that comes up within a
// small distance of where it went down is a tap, which unlocks or enters a ground; one that strays further
// is a drag, which only pans the map.
#pragma once

#include "runtime/pointer.h"

namespace core {

// How far, in world units, a tap may wander before it counts as a drag.
constexpr double kTapSlop = 24;

class MapTap {
 public:
  // Once a frame, before anything reads it. `map_shown`: the played ground is on the map view.
  void step(const runtime::Pointer& p, bool map_shown);
  // A tap ended in this frame, at the pointer's release point.
  bool tapped() const { return tapped_; }

 private:
  double x0_ = 0, y0_ = 0;
  bool live_ = false;
  bool tapped_ = false;
};

}  // namespace core
