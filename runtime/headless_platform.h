// The backend without window or sound: it draws nothing, plays nothing, and takes its pointer from a script
// of events by frame, so tests, simulations and benchmarks run the same game as the window does.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "runtime/discarding_canvas.h"
#include "runtime/platform.h"

namespace runtime {

// `move` goes to a place without touching, as a mouse does between clicks.
enum class PointerAction { press, hold, release, move };

struct PointerEvent {
  long frame = 0;  // 1 is the first frame of the run
  PointerAction action = PointerAction::press;
  double x = 0, y = 0;  // world units
};

class NullCanvas final : public DiscardingCanvas {
 public:
  void set_background(Colour) override {}
  int create_surface(int, int) override { return next_surface_++; }
  bool surface_exists(int surface) override { return surface >= 0 && surface < next_surface_; }
  double text_width(std::string_view s, Font) override { return 12.0 * static_cast<double>(s.size()); }
  double text_height(std::string_view, Font, double) override { return 24; }

 private:
  int next_surface_ = 0;
};

class SilentAudio final : public Audio {
 public:
  void listener_position(double, double, double) override {}
  int create_emitter() override { return next_emitter_++; }
  void emitter_position(int, double, double, double) override {}
  void emitter_velocity(int, double, double, double) override {}
  void emitter_gain(int, double) override {}
  void emitter_pitch(int, double) override {}
  // Shares its counter with play, so the two never return the same handle; counting up from 0 also
  // keeps clear of -1, which means none.
  SoundHandle play_on(int, int, bool) override { return next_sound_++; }
  SoundHandle play(int) override { return next_sound_++; }
  void stop(SoundHandle) override {}

 private:
  int next_emitter_ = 0;
  double next_sound_ = 0;
};

class HeadlessPlatform final : public Platform {
 public:
  explicit HeadlessPlatform(Size display = {1920, 1080}) : display_(display), window_(display) {}

  void set_script(const std::vector<PointerEvent>& events);
  // Keys that go down at the start of the given frame.
  void press_keys_at(long frame_number, Keys keys) { key_script_[frame_number] = keys; }
  // A file dropped on the (absent) window, as the player drops one on a real one.
  void drop_file(std::filesystem::path path) { dropped_ = std::move(path); }

  Canvas& canvas() override { return canvas_; }
  Audio& audio() override { return audio_; }
  Size display_size() override { return display_; }
  Size window_size() override { return window_; }
  void resize_window(Size size) override { window_ = size; }
  bool begin_frame(long frame_number) override;
  Pointer pointer() override { return pointer_; }
  Keys keys() override { return keys_; }
  bool fullscreen() override { return fullscreen_; }
  void set_fullscreen(bool on) override { fullscreen_ = on; }
  // A window of its own size at the desktop's corner, which place_window moves and sizes.
  std::optional<WindowPlace> window_place() override {
    return WindowPlace{x_, y_, static_cast<int>(window_.width), static_cast<int>(window_.height),
                       fullscreen_};
  }
  void place_window(const WindowPlace& place) override {
    x_ = place.x;
    y_ = place.y;
    window_ = {static_cast<double>(place.width), static_cast<double>(place.height)};
    fullscreen_ = place.fullscreen;
  }
  std::optional<std::filesystem::path> take_chosen_file() override {
    return std::exchange(dropped_, std::nullopt);
  }
  void end_frame() override {}

 private:
  std::optional<std::filesystem::path> dropped_;
  Size display_;
  Size window_;
  NullCanvas canvas_;
  SilentAudio audio_;
  // Several events may share a frame and apply in the order given: a press and then a release in
  // one frame leave pressed and released true and held false.
  std::multimap<long, PointerEvent> script_;
  // One set of keys per frame: a second call for the same frame replaces the first.
  std::map<long, Keys> key_script_;
  // Position and held carry over between frames.
  Pointer pointer_;
  Keys keys_;
  bool fullscreen_ = false;
  int x_ = 0, y_ = 0;
};

}  // namespace runtime
