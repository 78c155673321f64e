// The backend a game runs on: the real window or the headless one. Game code sees only this interface.
#pragma once

#include "runtime/audio.h"
#include "runtime/canvas.h"
#include "runtime/pointer.h"

namespace runtime {

struct Size {
  double width = 1920, height = 1080;
};

class Platform {
 public:
  virtual ~Platform() = default;
  virtual Canvas& canvas() = 0;
  virtual Audio& audio() = 0;
  virtual Size display_size() = 0;
  virtual Size window_size() = 0;
  virtual void resize_window(Size size) = 0;
  // Called once before each frame: gathers input; false when the player closed the game.
  virtual bool begin_frame(long frame_number) = 0;
  virtual Pointer pointer() = 0;
  // Called once after each frame: shows the picture and keeps the pace.
  virtual void end_frame() = 0;
};

}  // namespace runtime
