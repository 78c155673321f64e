// The arithmetic of the window's place: fitting it with its frame, centring it, bringing it onto a display.
#include "runtime/window/window_placement.h"

#include <algorithm>

namespace runtime::window {

namespace {

long long overlap(const Box& a, const Box& b) {
  const long long w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
  const long long h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
  // Both sides are tested because boxes apart diagonally give two negative lengths, whose product
  // would pass for an area.
  return w > 0 && h > 0 ? w * h : 0;
}

// The wanted size, at least the smallest window, made to fit the room keeping its ratio.
Extent fitted_size(Extent wanted, Extent room) {
  // Each side is raised on its own, so the ratio kept below is that of the raised size: 100 by 400
  // becomes 320 by 400.
  wanted.width = std::max(wanted.width, static_cast<double>(kMinWindowWidth));
  wanted.height = std::max(wanted.height, static_cast<double>(kMinWindowHeight));
  const Extent e = clamp_keeping_ratio(wanted, room);
  // A room of no width or height would give 0; a window keeps at least one pixel each way.
  return {std::max(1.0, std::floor(e.width)), std::max(1.0, std::floor(e.height))};
}

int within(int v, int low, int high) {
  // When low exceeds high, low wins, so the left or top edge stays in view.
  return std::max(low, std::min(high, v));
}

}  // namespace

Extent room_for_inside(const Box& usable, const Frame& frame) {
  return {static_cast<double>(std::max(0, usable.w - frame.left - frame.right)),
          static_cast<double>(std::max(0, usable.h - frame.top - frame.bottom))};
}

Box centred_window(Extent wanted, const Box& usable, const Frame& frame) {
  const Extent room = room_for_inside(usable, frame);
  const Extent size = fitted_size(wanted, room);
  const int w = static_cast<int>(size.width), h = static_cast<int>(size.height);
  // With 1918 of room, a left frame of 1 and a window 1000 wide, x is usable.x + 1 + 459.
  return {usable.x + frame.left + (static_cast<int>(room.width) - w) / 2,
          usable.y + frame.top + (static_cast<int>(room.height) - h) / 2, w, h};
}

Box first_window(const Box& usable, const Frame& frame) {
  return centred_window(fit_sixteen_by_nine(room_for_inside(usable, frame)), usable, frame);
}

Box onto_display(const Box& saved, const std::vector<Box>& usable, const Frame& frame) {
  if (usable.empty()) return saved;
  // Saved places are those of the inside, so the frame is added before measuring what the window
  // covers.
  const Box outer{saved.x - frame.left, saved.y - frame.top, saved.w + frame.left + frame.right,
                  saved.h + frame.top + frame.bottom};
  size_t best = 0;
  long long most = 0;
  for (size_t d = 0; d < usable.size(); ++d) {
    const long long o = overlap(outer, usable[d]);
    // Only a larger overlap replaces the best, so on a tie the earlier display stays.
    if (o > most) most = o, best = d;
  }
  const Extent wanted{static_cast<double>(saved.w), static_cast<double>(saved.h)};
  if (most == 0) return centred_window(wanted, usable[0], frame);
  const Box& u = usable[best];
  const Extent size = fitted_size(wanted, room_for_inside(u, frame));
  const int w = static_cast<int>(size.width), h = static_cast<int>(size.height);
  // With no frame, on a display from 0 to 1920, a window 800 wide saved at 1800 moves to 1120; one
  // saved at 300 stays.
  return {within(saved.x, u.x + frame.left, u.x + u.w - frame.right - w),
          within(saved.y, u.y + frame.top, u.y + u.h - frame.bottom - h), w, h};
}

}  // namespace runtime::window
