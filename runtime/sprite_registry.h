// What the runtime knows of a sprite without drawing it: frames, size, origin and the hit mask per frame.
// The headless and the window backends share it, so taps land on the same pixels in both.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace runtime {

// One bit per pixel: true where a tap hits the picture. A mask may be drawn only when first asked about,
// so that pictures nobody taps yet (every building of every ground) cost nothing at start-up.
class HitMask {
 public:
  HitMask(int width, int height)
      : width_(width), height_(height), bits_(static_cast<std::size_t>(width * height)) {}
  explicit HitMask(std::function<HitMask()> draw) : draw_(std::make_unique<Drawing>()) {
    draw_->draw = std::move(draw);
  }
  int width() const {
    ready();
    return width_;
  }
  int height() const {
    ready();
    return height_;
  }
  void set(int x, int y, bool on) { bits_[static_cast<std::size_t>(y * width_ + x)] = on; }
  bool at(int x, int y) const {
    ready();
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
    return bits_[static_cast<std::size_t>(y * width_ + x)];
  }

 private:
  struct Drawing {
    std::once_flag once;
    std::function<HitMask()> draw;
  };
  void ready() const {
    if (!draw_) return;
    std::call_once(draw_->once, [this] {
      HitMask drawn = draw_->draw();
      drawn.ready();
      width_ = drawn.width_;
      height_ = drawn.height_;
      bits_ = std::move(drawn.bits_);
    });
  }

  mutable int width_ = 0, height_ = 0;
  mutable std::vector<bool> bits_;
  std::shared_ptr<Drawing> draw_;
};

struct SpriteInfo {
  int frames = 1;
  double width = 1, height = 1;
  double origin_x = 0, origin_y = 0;
  // One mask per frame, or a single mask for all frames; empty means the whole rectangle hits.
  std::vector<std::shared_ptr<const HitMask>> masks;

  const HitMask* mask_for(double frame) const;
};

class SpriteRegistry {
 public:
  void define(int id, SpriteInfo info) { sprites_[id] = std::move(info); }
  const SpriteInfo* find(int id) const {
    auto it = sprites_.find(id);
    return it == sprites_.end() ? nullptr : &it->second;
  }
  bool knows(int id) const { return sprites_.count(id) != 0; }

 private:
  std::unordered_map<int, SpriteInfo> sprites_;
};

}  // namespace runtime
