// Scripted pointer and keys for the headless backend: the pointer stays down from a press until a release.
#include "runtime/headless_platform.h"

namespace runtime {

void HeadlessPlatform::set_script(const std::vector<PointerEvent>& events) {
  script_.clear();
  for (const auto& e : events) script_.emplace(e.frame, e);
}

bool HeadlessPlatform::begin_frame(long frame_number) {
  pointer_.pressed = false;
  pointer_.released = false;
  auto keys = key_script_.find(frame_number);
  keys_ = keys == key_script_.end() ? Keys{} : keys->second;
  auto [first, last] = script_.equal_range(frame_number);
  for (auto it = first; it != last; ++it) {
    const PointerEvent& e = it->second;
    pointer_.x = e.x;
    pointer_.y = e.y;
    // World units and window pixels agree on the headless window's own scale.
    pointer_.window_x = e.x * window_.width / 1920.0;
    pointer_.window_y = e.y * window_.height / 1080.0;
    switch (e.action) {
      case PointerAction::press:
        pointer_.pressed = true;
        pointer_.held = true;
        break;
      case PointerAction::hold:
        pointer_.held = true;
        break;
      case PointerAction::release:
        if (pointer_.held) pointer_.released = true;
        pointer_.held = false;
        break;
      case PointerAction::move:
        break;
    }
  }
  return true;
}

}  // namespace runtime
