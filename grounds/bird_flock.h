// Bird flocks that cross the screen while the player is on a ground (and over the title), with their sound.
#pragma once

#include "core/game.h"
#include "runtime/entity.h"

namespace grounds {

class Ground;

class Bird final : public runtime::Entity {
 public:
  // `game` is null on the title screen, where birds carry no sound.
  explicit Bird(core::Game* game) : game_(game) { notify_outside_ = true; }
  void on_create() override;
  void on_timer(int timer) override;
  void update() override;
  void outside_room() override;
  void draw_world(runtime::Canvas& canvas) override;

  double kill = 0;  // 1 once the bird may leave: it has been in the room, or flown long enough to cross it
  double index = -1;

 private:
  core::Game* game_;
};

// The flock timer of the current ground, run in its update.
void step_bird_flock(Ground& ground);

}  // namespace grounds
