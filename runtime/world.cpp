// The frame loop of the room. Entities created during a phase join the lists at the next phase boundary;
// inactive and removed entities are skipped at once.
#include "runtime/world.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace runtime {

// The references are kept, not copied, so all four objects must outlive the world. The room is
// empty until start() has run.
World::World(Platform& platform, Random& random, SaveArea& saves, const SpriteRegistry& sprites)
    : platform_(platform), random_(random), saves_(saves), sprites_(sprites) {}

World::~World() = default;

// Runs before on_create(), so the handler already finds its world, serial and position set.
// entities_ owns the entity; the other lists hold plain pointers to it.
void World::adopt(std::unique_ptr<Entity> e, double x, double y) {
  e->world_ = this;
  e->serial_ = next_serial_++;
  e->x = e->xstart = x;
  e->y = e->ystart = y;
  fresh_.push_back(e.get());
  entities_.push_back(std::move(e));
}

// Called between phases so that the index loops of step() walk a settled list. A new entity of
// group 0 lands after the older ones of group 0 and before the first of group 1.
void World::merge_new() {
  if (fresh_.empty()) return;
  for (Entity* e : fresh_) {
    // Keep the update order stable: by group, then by creation.
    auto at =
        std::upper_bound(update_order_.begin(), update_order_.end(), e, [](const Entity* a, const Entity* b) {
          if (a->group_ != b->group_) return a->group_ < b->group_;
          return a->serial_ < b->serial_;
        });
    update_order_.insert(at, e);
    draw_order_.push_back(e);
  }
  fresh_.clear();
}

// Only marks the entity. Its memory stays until sweep_removed(), so a handler still running on it
// and the lists of the current phase keep valid pointers.
void World::destroy(Entity& e) {
  if (e.removed_) return;
  e.removed_ = true;
  any_removed_ = true;
}

void World::sleep_outside(const Box& area, const Entity* keep) {
  merge_new();
  for (Entity* e : update_order_) {
    if (e == keep || e->removed_ || e->stays_awake_) continue;
    Box b = e->box();
    // The comparisons are strict: a box that just touches the edge of the area counts as inside
    // and stays active.
    bool outside = b.right < area.left || b.left > area.right || b.bottom < area.top || b.top > area.bottom;
    e->active_ = !outside;
  }
}

void World::wake_all() {
  merge_new();
  for (Entity* e : update_order_) e->active_ = true;
}

// Only stored here, as the caller may be one of the entities that the restart deletes; a second
// call in the same frame replaces the first.
void World::restart(std::function<void(World&)> start) {
  pending_restart_ = std::move(start);
}

void World::start(std::function<void(World&)> start) {
  clear();
  start(*this);
  merge_new();
}

// Serials and the frame count run on across a restart.
void World::clear() {
  update_order_.clear();
  draw_order_.clear();
  fresh_.clear();
  entities_.clear();
  any_removed_ = false;
}

void World::run_timers(Entity& e) {
  for (int i = 0; i < kTimers; ++i) {
    double& t = e.timer[static_cast<std::size_t>(i)];
    if (t < 0) continue;
    t -= 1;
    if (t <= 0) {
      // Switched off before the handler runs, so that the handler can set the same timer again. A
      // timer set to 3 fires on its third countdown; a negative one is off.
      t = -1;
      e.on_timer(i);
      if (e.removed_ || !e.active_) return;
    }
  }
}

void World::apply_motion(Entity& e) {
  if (e.speed == 0) return;
  double rad = e.direction * std::numbers::pi / 180.0;
  e.x += e.speed * std::cos(rad);
  // The y axis points down, so the sine is subtracted: direction 90 at speed 4 moves the entity up
  // by 4.
  e.y -= e.speed * std::sin(rad);
}

void World::advance_frame(Entity& e) {
  if (e.frame_speed == 0) return;
  e.frame += e.frame_speed;
  const SpriteInfo* info = sprites_.find(e.sprite);
  if (!info || info->frames <= 0) return;
  double n = info->frames;
  // Wraps into the sprite's frames by whole rounds: with 4 frames, 4.5 becomes 0.5 and -0.5
  // becomes 3.5.
  if (e.frame >= n) e.frame -= n * std::floor(e.frame / n);
  if (e.frame < 0) e.frame += n * std::ceil(-e.frame / n);
}

void World::sort_draw_order() {
  // Deeper entities are drawn first; the order barely changes between frames, so insertion sort is cheap.
  auto before = [](const Entity* a, const Entity* b) {
    if (a->depth != b->depth) return a->depth > b->depth;
    return a->serial_ < b->serial_;
  };
  for (std::size_t i = 1; i < draw_order_.size(); ++i) {
    Entity* e = draw_order_[i];
    std::size_t j = i;
    while (j > 0 && before(e, draw_order_[j - 1])) {
      draw_order_[j] = draw_order_[j - 1];
      --j;
    }
    draw_order_[j] = e;
  }
}

void World::sweep_removed() {
  if (!any_removed_) return;
  auto gone = [](const Entity* e) { return e->removed_; };
  // The pointer lists go first: their test reads the entity, which the last erase deletes.
  update_order_.erase(std::remove_if(update_order_.begin(), update_order_.end(), gone), update_order_.end());
  draw_order_.erase(std::remove_if(draw_order_.begin(), draw_order_.end(), gone), draw_order_.end());
  entities_.erase(std::remove_if(entities_.begin(), entities_.end(),
                                 [](const std::unique_ptr<Entity>& e) { return e->removed_; }),
                  entities_.end());
  any_removed_ = false;
}

void World::step(const Pointer& pointer) {
  pointer_ = pointer;
  ++frames_run_;
  auto live = [](const Entity* e) { return e->active_ && !e->removed_; };

  merge_new();
  for (std::size_t i = 0; i < update_order_.size(); ++i)
    if (live(update_order_[i])) update_order_[i]->begin_update();
  merge_new();
  for (std::size_t i = 0; i < update_order_.size(); ++i)
    if (live(update_order_[i])) run_timers(*update_order_[i]);
  merge_new();
  for (std::size_t i = 0; i < update_order_.size(); ++i)
    if (live(update_order_[i])) update_order_[i]->update();
  merge_new();
  for (std::size_t i = 0; i < update_order_.size(); ++i) {
    Entity* e = update_order_[i];
    if (!live(e)) continue;
    apply_motion(*e);
    if (e->notifies_outside()) {
      if (wholly_outside_room(e->box())) e->outside_room();
    }
  }
  merge_new();
  for (std::size_t i = 0; i < update_order_.size(); ++i)
    if (live(update_order_[i])) update_order_[i]->end_update();
  merge_new();
  for (Entity* e : update_order_)
    if (live(e)) advance_frame(*e);

  sort_draw_order();
  Canvas& canvas = draw_canvas_ ? *draw_canvas_ : platform_.canvas();
  for (std::size_t i = 0; i < draw_order_.size(); ++i)
    if (live(draw_order_[i])) draw_order_[i]->draw_world(canvas);
  merge_new();
  // Sorted again because the world draws may have created entities or changed depths.
  sort_draw_order();
  canvas.set_ui_scale(ui_scale_, least_text_);
  for (std::size_t i = 0; i < draw_order_.size(); ++i)
    if (live(draw_order_[i])) draw_order_[i]->draw_screen(canvas);
  canvas.set_ui_scale(1, 0);

  saves_.sync_pending();
  sweep_removed();
  if (pending_restart_) {
    // Moved out before it is called, so that a restart asked for by the starting room itself is
    // kept for the end of the next frame.
    auto start_room = std::move(pending_restart_);
    pending_restart_ = nullptr;
    start(std::move(start_room));
  }
}

}  // namespace runtime
