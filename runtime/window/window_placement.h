// Where the window goes on the desktop, in the coordinates SDL uses for a window: those of its inside (the
// client area), without the frame the window manager draws around it. The first window and every size the
// game asks for fit the display's usable area frame and all, centred there; a saved place is brought back
// onto a display. Plain arithmetic over rectangles, so that every case is tested without a window manager.
#pragma once

#include <vector>

#include "runtime/window/viewport.h"

namespace runtime::window {

struct Box {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const Box&) const = default;
};

// The widths of the window manager's frame on each side (all 0 with no frame, or before it is known).
struct Frame {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const Frame&) const = default;
};

// The smallest window the game allows.
inline constexpr int kMinWindowWidth = 320, kMinWindowHeight = 180;

// The room inside the usable area that a window's inside may take, once its frame is around it.
Extent room_for_inside(const Box& usable, const Frame& frame);

// A window of the wanted size (made smaller, keeping its ratio, until it fits with its frame), centred with
// its frame in the usable area. The first window is the largest 16:9 one.
Box centred_window(Extent wanted, const Box& usable, const Frame& frame);
Box first_window(const Box& usable, const Frame& frame);

// A saved place brought wholly onto the usable area of the display it overlaps most, moved no more than
// that takes; one on no display is centred on the first. One larger than that area is made smaller,
// keeping its ratio.
Box onto_display(const Box& saved, const std::vector<Box>& usable, const Frame& frame);

}  // namespace runtime::window
