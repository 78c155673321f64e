// The headless platform with a recording canvas, so a test can run whole frames and read every drawing
// call of the last one in the order the frame made them; its text measures let a long log scroll.
#pragma once

#include "recording_canvas.h"
#include "runtime/headless_platform.h"

namespace testing_support {

class RecordingPlatform final : public runtime::Platform {
 public:
  runtime::Canvas& canvas() override { return canvas_; }
  runtime::Audio& audio() override { return inner_.audio(); }
  runtime::Size display_size() override { return inner_.display_size(); }
  runtime::Size window_size() override { return inner_.window_size(); }
  void resize_window(runtime::Size size) override { inner_.resize_window(size); }
  bool begin_frame(long frame) override {
    canvas_.calls.clear();
    return inner_.begin_frame(frame);
  }
  runtime::Pointer pointer() override { return inner_.pointer(); }
  void end_frame() override { inner_.end_frame(); }

  runtime::HeadlessPlatform inner_;
  RecordingCanvas canvas_;
};

}  // namespace testing_support
