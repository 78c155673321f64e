// The room: every entity of the running game and the frame that drives them in a fixed phase order
// (begin update, timers, update, motion, end update, world draw, screen draw), with removal at the end.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "runtime/entity.h"
#include "runtime/platform.h"
#include "runtime/pointer.h"
#include "runtime/random.h"
#include "runtime/save_area.h"
#include "runtime/sprite_registry.h"

namespace runtime {

class World {
 public:
  World(Platform& platform, Random& random, SaveArea& saves, const SpriteRegistry& sprites);
  ~World();

  static constexpr double kRoomWidth = 1920;
  static constexpr double kRoomHeight = 1080;
  // Whether a box lies wholly outside the room (the outside_room() event's test).
  static bool wholly_outside_room(const Box& b) {
    return b.right < 0 || b.left > kRoomWidth || b.bottom < 0 || b.top > kRoomHeight;
  }

  // Creates an entity at (x, y) and runs its creation handler at once.
  template <class T, class... Args>
  T& create(double x, double y, Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& e = *owned;
    adopt(std::move(owned), x, y);
    e.on_create();
    return e;
  }

  // Removes the entity at the end of the frame; it runs no handler after this one.
  void destroy(Entity& e);
  // Makes inactive every entity (but `keep` and those that stay awake) lying wholly outside the box, then
  // active again every inactive entity lying at least partly inside it.
  void sleep_outside(const Box& area, const Entity* keep);
  void wake_all();

  // Ends the room after this frame and starts it again with `start` (which creates the first entity).
  void restart(std::function<void(World&)> start);
  void start(std::function<void(World&)> start);

  // Runs one frame with the given pointer.
  void step(const Pointer& pointer);
  // The frame's draw phases go through `canvas` (one that passes them on to the platform's), or through the
  // platform's own canvas when it is nullptr.
  void draw_through(Canvas* canvas) { draw_canvas_ = canvas; }
  // The screen draws of the frames from now on are drawn at this scale and text size (Canvas::set_ui_scale).
  void set_ui_scale(double scale, double least_text) {
    ui_scale_ = scale;
    least_text_ = least_text;
  }

  const Pointer& pointer() const { return pointer_; }
  Platform& platform() { return platform_; }
  Random& random() { return random_; }
  SaveArea& saves() { return saves_; }
  const SpriteRegistry& sprites() const { return sprites_; }
  long frames_run() const { return frames_run_; }
  std::size_t entity_count() const { return entities_.size(); }

  // Iterates every live entity in update order.
  template <class F>
  void for_each(F&& f) const {
    for (auto* e : update_order_)
      if (!e->removed_) f(*e);
  }

 private:
  void adopt(std::unique_ptr<Entity> e, double x, double y);
  void merge_new();
  void run_timers(Entity& e);
  void apply_motion(Entity& e);
  void advance_frame(Entity& e);
  void sort_draw_order();
  void sweep_removed();
  void clear();

  Platform& platform_;
  Canvas* draw_canvas_ = nullptr;
  Random& random_;
  SaveArea& saves_;
  const SpriteRegistry& sprites_;
  std::vector<std::unique_ptr<Entity>> entities_;
  std::vector<Entity*> update_order_;
  std::vector<Entity*> draw_order_;
  std::vector<Entity*> fresh_;
  std::uint64_t next_serial_ = 0;
  bool any_removed_ = false;
  std::function<void(World&)> pending_restart_;
  Pointer pointer_;
  long frames_run_ = 0;
  double ui_scale_ = 1, least_text_ = 0;
};

}  // namespace runtime
