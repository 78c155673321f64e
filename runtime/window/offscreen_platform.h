// The platform of screenshots: the same canvas on SDL's software renderer, drawing into memory, with the
// pointer from a script and no pacing, so it needs no display and runs as fast as it can.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "runtime/assets.h"
#include "runtime/headless_platform.h"
#include "runtime/platform.h"
#include "runtime/window/hidden_canvas.h"
#include "runtime/window/sdl_canvas.h"
#include "runtime/window/sdl_session.h"

namespace runtime::window {

class OffscreenPlatform final : public Platform {
 public:
  // Frames before `first_drawn_frame` draw nothing, which saves the time of pictures nobody keeps.
  static std::unique_ptr<OffscreenPlatform> open(long first_drawn_frame, const ArtSource& art,
                                                 std::string& error);
  ~OffscreenPlatform() override;

  void set_script(const std::vector<PointerEvent>& events) { input_.set_script(events); }
  void press_keys_at(long frame_number, Keys keys) { input_.press_keys_at(frame_number, keys); }
  // Writes the picture of the last frame.
  bool save_png(const std::filesystem::path& file);
  // Whether what did not change is drawn from a kept layer (on from the start, as in the window).
  void set_kept_layer(bool on) { canvas_->set_kept_layer(on); }
  // From this frame on pictures are drawn again (frames before it only run the game).
  void set_first_drawn_frame(long frame) { first_drawn_frame_ = frame; }
  // See SdlCanvas: where the frame's texts and touch areas lie, and texts laid out but not drawn.
  void set_layout_report(LayoutReport* report) { canvas_->set_layout_report(report); }
  void set_text_hidden(bool hidden) { canvas_->set_text_hidden(hidden); }
  // A pixel of the last frame's picture.
  Colour pixel(int x, int y);

  Canvas& canvas() override;
  Audio& audio() override { return audio_; }
  Size display_size() override { return {kPictureWidth, kPictureHeight}; }
  Size window_size() override { return {kPictureWidth, kPictureHeight}; }
  // The picture is always 1920 by 1080; the window it stands for may be another size, for the UI scale.
  void set_window_pixels(Size size) { pixels_ = size; }
  Size window_pixels() override { return pixels_; }
  void report_layout() override { canvas_->set_layout_report(&layout_); }
  std::string layout_json(double ui_scale) override {
    const Viewport v = fit_picture({pixels_.width, pixels_.height});
    return layout_.json(v.scale, v.x, v.y, ui_scale);
  }
  void resize_window(Size) override {}
  bool begin_frame(long frame_number) override;
  Pointer pointer() override { return input_.pointer(); }
  Keys keys() override { return input_.keys(); }
  void end_frame() override;

 private:
  OffscreenPlatform() = default;

  std::unique_ptr<SdlSession> sdl_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlCanvas> canvas_;
  std::unique_ptr<HiddenCanvas> hidden_;
  SilentAudio audio_;
  HeadlessPlatform input_;
  long first_drawn_frame_ = 0;
  Size pixels_{kPictureWidth, kPictureHeight};
  LayoutReport layout_;
  bool drawing_ = true;
};

}  // namespace runtime::window
