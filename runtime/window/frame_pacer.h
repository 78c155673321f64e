// The steady 30 frames a second of the window: when each frame may start, whatever the display's refresh.
#pragma once

#include <chrono>

namespace runtime::window {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  static constexpr Clock::duration kFrame = std::chrono::nanoseconds(1'000'000'000 / 30);
  // Beyond this lag the missed frames are dropped instead of being run back to back.
  static constexpr int kMaxFramesBehind = 5;

  // The time the next frame is due, given that the last one finished at `now`. A frame that came late is
  // made up by starting the next one at once, so the count of frames keeps pace with the clock.
  Clock::time_point next_deadline(Clock::time_point now) {
    if (!started_) {
      started_ = true;
      deadline_ = now;
    }
    deadline_ += kFrame;
    if (now - deadline_ > kMaxFramesBehind * kFrame) deadline_ = now;
    return deadline_;
  }

 private:
  bool started_ = false;
  Clock::time_point deadline_{};
};

}  // namespace runtime::window
