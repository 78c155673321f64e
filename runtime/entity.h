// The base of every entity: the built-in fields the runtime moves and draws, countdown timers, and the
// handlers that the frame calls in its fixed order.
#pragma once

#include <array>
#include <cstdint>

#include "runtime/canvas.h"
#include "runtime/fields.h"

namespace runtime {

class World;

// Update order within every phase: lower groups first.
enum class UpdateGroup : int { controller = 0, estate = 1, ground = 2, other = 3 };

constexpr int kTimers = 6;

struct Box {
  double left, top, right, bottom;
};

// Whether two areas share any of their inside (touching edges do not).
inline bool overlaps(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

class Entity {
 public:
  explicit Entity(UpdateGroup group = UpdateGroup::other) : group_(group) {}
  virtual ~Entity() = default;
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;

  // Handlers, in the order the frame runs them.
  virtual void on_create() {}
  virtual void begin_update() {}
  virtual void on_timer(int /*timer*/) {}
  virtual void update() {}
  virtual void end_update() {}
  virtual void draw_world(Canvas&) {}
  virtual void draw_screen(Canvas&) {}
  // Every frame in which the entity's box lies wholly outside the room.
  virtual void outside_room() {}
  // The entity's named fields, for the state dump.
  virtual void describe(FieldSink&) const {}

  // Built-in fields.
  double x = 0, y = 0;
  double xstart = 0, ystart = 0;
  int sprite = -1;
  double frame = 0;
  double frame_speed = 0;
  double scale_x = 1, scale_y = 1;
  Colour blend = kWhite;
  double alpha = 1;
  double depth = 0;
  double speed = 0;
  double direction = 0;  // degrees, counter-clockwise, y grows downwards
  std::array<double, kTimers> timer{-1, -1, -1, -1, -1, -1};

  bool active() const { return active_; }
  bool removed() const { return removed_; }
  UpdateGroup group() const { return group_; }
  World& world() const { return *world_; }
  bool notifies_outside() const { return notify_outside_; }

  // Whether a world point lies on the sprite's hit mask at the current frame and scale.
  bool hit(double px, double py) const;
  // The sprite's rectangle in world units (a point where there is no sprite).
  Box box() const;

 protected:
  // Entities that handle outside_room() switch this on, so the rest cost no box test per frame.
  bool notify_outside_ = false;
  // Entities whose work goes on wherever the view is switch this on: sleep_outside leaves them active.
  bool stays_awake_ = false;

 private:
  friend class World;
  World* world_ = nullptr;
  UpdateGroup group_;
  bool active_ = true;
  bool removed_ = false;
  std::uint64_t serial_ = 0;
};

}  // namespace runtime
